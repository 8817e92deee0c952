#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Damaged documents made to cost the reader as much as possible for their size:
// openings without their closing texts, each of which reaches to the one closing
// text at the end and so reads again whatever lies between.
namespace CraftedDocuments {

struct Document {
    QString name;
    QByteArray bytes;
};

// Unclosed Glider openings before one glider number of many digits.
QByteArray UnclosedGliders(int openings, int digits);
// One glider of unclosed Moment openings before one moment number of many digits.
QByteArray UnclosedMoments(int openings, int digits);
// Glider openings alone behind a valid version header.
QByteArray BareGliders(int openings);

// The three kinds at about a megabyte each.
std::vector<Document> All();

}
