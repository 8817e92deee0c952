/*
 * Measures the name in the heading's own font and cuts it to the heading's width at the time of
 * the call.
 */
#include "controls/headingtext.h"

#include <QFontMetrics>
#include <QLabel>

void ShowHeading(QLabel& heading, const QString& name)
{
    const QFontMetrics metrics(heading.font());
    heading.setText(metrics.elidedText(name, Qt::ElideRight, heading.contentsRect().width()));
}
