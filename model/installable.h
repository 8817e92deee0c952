#pragma once

// One implementation of an interface for the whole program, which tests replace:
// the program installs the real one at start-up, and until one is installed (or
// after it is uninstalled) the fallback answers.
template <typename Interface>
class Installable {
public:
    explicit Installable(Interface& fallback)
        : m_fallback(fallback)
    {
    }

    Interface& Get() const { return m_installed ? *m_installed : m_fallback; }
    void Install(Interface* implementation) { m_installed = implementation; }

private:
    Interface& m_fallback;
    Interface* m_installed = nullptr;
};
