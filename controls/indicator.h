#pragma once

#include <QColor>
#include <QWidget>

// A round lamp whose fill colour shows a Boolean: lit while the loading the solver
// produced raises a warning.
class Indicator : public QWidget {
    Q_OBJECT

public:
    explicit Indicator(QWidget* parent = nullptr);

    QColor TrueColor = QColor::fromRgb(0xFB1C1C);
    QColor FalseColor = QColor::fromRgb(0xEDEDED);
    QColor FillColor = QColor::fromRgb(0x000000);
    QColor BorderColor = QColor::fromRgb(0x000000);
    int BorderWidth = 1;

    void Value(bool b);

protected:
    void paintEvent(QPaintEvent* event) override;
};
