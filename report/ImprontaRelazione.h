#pragma once
// What a composed report is made of: the project's data and the report header, reduced to
// a fingerprint that a report window keeps with the text it composed.

#include <QByteArray>

struct DatiTestata;
struct ModOrvantoSL;

// The fingerprint of the data a report of `progetto` and `testata` is composed from: every
// field the project file holds (the flag of a verification done included), its texts whole
// as typed, and every field of the header. Equal fingerprints compose the same report; a
// change of any datum gives another one. The document's name, the report's file settings
// and the values the composer computes afresh (loads, checks, deflections) do not count.
QByteArray ImprontaRelazione(const ModOrvantoSL &progetto, const DatiTestata &testata);
