#pragma once

#include <QString>
#include <array>

// The unit system in use. The model holds inches, pounds, pounds of water, square
// feet and pounds per square foot; every shown value goes through ConvFromBase and
// every typed value through BaseFromConv, so that a value in one unit is never
// taken for another.
class Units final {
public:
    enum Kind { Length = 0, Mass = 1, Volume = 2, Area = 3, WingLoading = 4 };
    static constexpr int KindCount = 5;

    // Starts in the imperial system, so that no factor is ever 0.
    Units();

    // 0 imperial, 1 metric; any other number keeps the system in force.
    void SetSystem(int system);
    double ConvFromBase(double value, int kind) const;
    double BaseFromConv(double value, int kind) const;
    const QString& UName(int kind) const;
    const QString& UAbbr(int kind) const;

private:
    std::array<QString, KindCount> m_name;
    std::array<QString, KindCount> m_abbr;
    std::array<double, KindCount> m_factor;  // display value = base value x factor
};
