/*
 * Creates labels and buttons already placed, each a child of the parent passed in, which deletes
 * it with itself.
 */
#include "controls/fixedlayout.h"

#include "controls/programfont.h"

#include <QLabel>
#include <QPushButton>

namespace FixedLayout {

QFont DefaultTextFont(QFont font)
{
    font.setFamilies({ProgramFont::Family()});
    // A desktop's font may name a style of its own family ("Regular"), which the
    // program's family lacks.
    font.setStyleName(QString());
    // A size in pixels replaces any point size the font had and does not vary with the screen's
    // resolution.
    font.setPixelSize(kDefaultTextSize);
    return font;
}

QLabel* Label(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment, int pointSize,
              bool bold)
{
    auto* label = new QLabel(text, parent);
    // Left to its default, a label would interpret text that looks like markup instead of showing
    // it as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(geometry);
    if (pointSize > 0 || bold) {
        QFont font = label->font();
        if (pointSize > 0)
            font.setPointSize(pointSize);
        // A size given without bold also turns off a bold inherited from the parent.
        font.setBold(bold);
        label->setFont(font);
    }
    return label;
}

QLabel* SmallLabel(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment)
{
    return Label(parent, text, geometry, alignment, kSmallTextSize);
}

QPushButton* BevelButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                         const char* background)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Pressing the button causes no focus loss to commit a typed value, so its command relies on
    // Command::Bind to commit first.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    // A style sheet that sets background and border replaces the style's own drawing, so it must
    // supply the pressed look too. Without a colour the button keeps the style's look.
    if (background)
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080;"
                                             " border-radius: 3px; padding: 2px 8px; }"
                                             " QPushButton:pressed { background-color: #707070; }")
                                  .arg(QLatin1String(background)));
    return button;
}

}
