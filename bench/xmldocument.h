#pragma once

#include "model/glider.h"

#include <QByteArray>
#include <memory>
#include <vector>

// The reference the benchmark measures against: the same document content as XML
// elements, written and read by Qt's stream classes, numbers converted both ways
// with the program's own number text.
namespace XmlDocument {

using Gliders = std::vector<std::shared_ptr<Glider>>;

QByteArray Write(const Gliders& gliders, const QString& pageSetup);
// The gliders read, and the page setup in `pageSetup`.
Gliders Read(const QByteArray& xml, QString& pageSetup);

}
