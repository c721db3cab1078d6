#pragma once
// Strings that tag the job file and each layer record, and the layer type codes
// shared by the job file, the layer factory, the DXF export and the new-layer
// dialog. Every writer and reader uses these, never a literal of its own.

#include <QString>

namespace VakTags {

inline const QString Job = QStringLiteral("Vak");     // the job file
inline const QString Topo = QStringLiteral("TOPO");   // topography layer record
inline const QString Plan = QStringLiteral("PLAN");   // plan layer record
inline const QString Bore = QStringLiteral("BORE");   // bore layer record
inline const QString Ream = QStringLiteral("REAM");   // backream layer record
inline const QString Obst = QStringLiteral("Obst");   // obstacle layer record (all five kinds)
inline const QString Text = QStringLiteral("TEXT");   // text-note layer record
inline const QString Image = QStringLiteral("IMAGE"); // picture layer record
inline const QString Line = QStringLiteral("LINE");   // line-feature layer record

} // namespace VakTags

// Layer type codes as they stand in the job file. Codes 0..9 are also the rows
// of the new-layer dialog.
namespace VakLayerCode {

enum : int {
    Bore = 0,
    Ream = 1,
    Text = 2,
    Line = 3,
    Image = 4,
    Comm = 5,
    Elec = 6,
    Gas = 7,
    Sewer = 8,
    Water = 9,
    Plan = -3,
    Topo = -2,
    Ask = -1, // the factory asks the user; on an item: type never set
};

} // namespace VakLayerCode
