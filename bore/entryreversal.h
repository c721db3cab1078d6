#pragma once
// The steps of reversing a job's entry, on plain layer lists: whether the job
// can be reversed, the pitches the reversing wizard starts from, the mirror
// of every layer about the middle of the job, and the check that a backup was
// really written.

#include <QDateTime>
#include <QString>

#include <vector>

class TLessData;
class VakInterface;
class VakReverser;

class EntryReversal
{
public:
    // One layer of the job in list order, with its type code.
    struct Layer {
        int type;
        VakInterface *doc;
    };

    static bool isBoreKind(int type);

    // False when no layer holds a point (anyPoint), when a layer refuses,
    // and when the job holds more than one bore or backream layer.
    static bool checkReversible(const std::vector<Layer> &layers, bool anyPoint);

    // The middle of an away range.
    static double centreAway(double minAway, double maxAway);
    // The away the job is mirrored about: the middle of the away range of the
    // layers mirrored point by point. Bore and backream layers are rebuilt
    // from the mirrored plan and their drill strings need not lie evenly
    // about it, so they count only in a job without any other point; else
    // a second reversal would not give the job back. False without any point.
    static bool mirrorCentre(const std::vector<Layer> &layers, double &centre);

    // Mirrors every layer about centre: first all but the bore and backream
    // layers, then those, each pass in list order. The first layer that
    // refuses (or throws) ends it, leaving the later ones as they were.
    static bool reverseAll(const std::vector<Layer> &layers, double centre);

    // Presets the wizard's pitches from the plan's first and last point
    // (pipes answered through the plan question; a set deleted flag means no
    // answer), or, when the plan does not end on the ground, from the first
    // bore layer. Returns that bore layer, or null when the plan decided.
    static VakInterface *presetPitches(VakReverser &wizard, const TLessData &first, const TLessData &last,
                                       const std::vector<Layer> &layers);

    // Whether the backup asked for lies on disk: the receiver of the backup
    // request empties the name when it could not write; otherwise a file of
    // that name must hold something written no earlier than since.
    static bool backupWritten(const QString &name, const QDateTime &since);
};
