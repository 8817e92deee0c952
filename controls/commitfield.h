#pragma once

#include <QLineEdit>
#include <functional>

// A one-line entry field that commits the way every window of the program takes
// typed values: on Return (after which the focus moves to the next control) and on
// losing the focus; it selects all its text on gaining the focus. Only a text the
// user edited is committed, and it is stored as typed: leaving a field untouched
// must not round the stored value to the digits shown.
class CommitField : public QLineEdit {
    Q_OBJECT

public:
    using Store = std::function<void(const QString& text)>;
    using Refresh = std::function<void()>;

    explicit CommitField(QWidget* parent = nullptr);

    // What a commit writes, and what runs after it (may be empty).
    void Bind(Store store, Refresh refresh);
    // The display mask through which ShowNumber shows numbers ("-#.##"); empty for
    // the plain number text.
    void SetMask(const QString& mask);
    // Fills the field from the model; the text counts as unedited.
    void ShowNumber(double value);
    void ShowText(const QString& text);

    void KeyDown(int key);
    void LostFocus();
    void GotFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Commit();

    Store m_store;
    Refresh m_refresh;
    QString m_mask;
    double m_number = 0.0;
    bool m_showsNumber = false;
    bool m_edited = false;
};
