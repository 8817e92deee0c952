#pragma once

#include <QTextEdit>
#include <functional>

// The multi-line counterpart of CommitField: it commits on Return and on losing the
// focus in the same way, but keeps its selection on gaining the focus. Return moves
// the focus on and does not reach the text, since the comments stored are the text
// as it stood before the key.
class CommitTextArea : public QTextEdit {
    Q_OBJECT

public:
    using Store = std::function<void(const QString& text)>;
    using Refresh = std::function<void()>;

    explicit CommitTextArea(QWidget* parent = nullptr);

    void Bind(Store store, Refresh refresh);
    // Fills the area from the model; the text counts as unedited.
    void ShowText(const QString& text);

    // True when the key was consumed.
    bool KeyDown(int key);
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Commit();

    Store m_store;
    Refresh m_refresh;
    bool m_filling = false;
    bool m_edited = false;
};
