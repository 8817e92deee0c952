#pragma once

// A club's document of the given numbers of gliders and moments each, made the
// current document: figures as a user of the metric system enters them, converted
// to base units, so most numbers carry all their digits.
namespace ClubDocument {

void Make(int gliders, int moments);

}
