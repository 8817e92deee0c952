#pragma once

#include "model/readbudget.h"
#include "model/tagscan.h"
#include "model/textout.h"

class Glider;
class LayoutReader;
class Moment;

// The values of a glider's and a moment's elements in the document text. The
// reader works on a scan of the whole document, so reading every glider costs one
// pass over the text.
namespace RecordText {

void WriteGlider(TextOut& out, const Glider& glider);
void WriteMoment(TextOut& out, const Moment& moment);

// Each field comes from the first element of its tag in the value: a glider's own
// elements stand before its moments, which are found by their opening texts. Stops
// early once the budget is spent.
void ReadGlider(Glider& glider, const TagScan& scan, TagScan::Range value, ReadBudget& budget);
void ReadMoment(Moment& moment, const TagScan& scan, TagScan::Range value, ReadBudget& budget);
// A Glider element laid out as the writer lays it out, read from the front: false,
// with the glider half read, when the text is laid out otherwise.
bool ReadGliderAsLaidOut(Glider& glider, LayoutReader& in);

}
