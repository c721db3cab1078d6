/*
 * Works out whether a job's layers can be reversed, the away they are mirrored about, and mirrors
 * them. It also presets the reversing wizard's pitches and checks that a backup file was written.
 * Each function works on a plain list of type code and document pairs, calling only the documents'
 * own methods.
 */
#include "entryreversal.h"

#include "saturatedint.h"
#include "tlessdata.h"
#include "vakinterface.h"
#include "vakreverser.h"
#include "vaktags.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

bool EntryReversal::isBoreKind(int type)
{
    return type == VakLayerCode::Bore || type == VakLayerCode::Ream;
}

bool EntryReversal::checkReversible(const std::vector<Layer> &layers, bool anyPoint)
{
    // With no point anywhere, the layers are not examined at all.
    if (!anyPoint)
        return false;
    int bores = 0;
    for (const Layer &l : layers) {
        if (isBoreKind(l.type))
            ++bores;
        // A null or refusing document ends the check at once. Otherwise two bore or backream
        // layers still give false after the loop.
        if (!l.doc || !l.doc->isReversible())
            return false;
    }
    return bores <= 1;
}

double EntryReversal::centreAway(double minAway, double maxAway)
{
    return minAway + (maxAway - minAway) * 0.5;
}

bool EntryReversal::mirrorCentre(const std::vector<Layer> &layers, double &centre)
{
    // The first pass leaves out bore and backream layers. The second pass, reached only when no
    // other layer has a strict extent, takes them in. Layers without an extent are skipped in both
    // passes.
    for (bool withBores : {false, true}) {
        bool any = false;
        double lo = 0.0, hi = 0.0;
        for (const Layer &l : layers) {
            if (!l.doc || (!withBores && isBoreKind(l.type)))
                continue;
            double a0, l0, e0, a1, l1, e1;
            if (!l.doc->getStrictExtent(a0, l0, e0, a1, l1, e1))
                continue;
            // The first extent found seeds lo and hi, and each later one widens them.
            lo = any ? std::min(lo, a0) : a0;
            hi = any ? std::max(hi, a1) : a1;
            any = true;
        }
        if (any) {
            centre = centreAway(lo, hi);
            return true;
        }
    }
    return false;
}

bool EntryReversal::reverseAll(const std::vector<Layer> &layers, double centre)
{
    // Every other layer is mirrored before any bore or backream layer. A null document counts as a
    // refusal.
    for (bool boresNow : {false, true}) {
        for (const Layer &l : layers) {
            if (isBoreKind(l.type) != boresNow)
                continue;
            bool ok = false;
            try {
                ok = l.doc && l.doc->reverseLayer(centre);
            } catch (...) {
                ok = false;
            }
            if (!ok)
                return false;
        }
    }
    return true;
}

VakInterface *EntryReversal::presetPitches(VakReverser &wizard, const TLessData &first, const TLessData &last,
                                           const std::vector<Layer> &layers)
{
    // A last pipe with an answer and a depth at or below zero means the plan ends at the ground,
    // so the new entry pitch is its grade negated. Automatic entry stays on unless the first pipe
    // also reaches the ground.
    if (!last.isDeleted() && last.getDepthMm() <= 0) {
        wizard.setNewEntryPitch(-last.getPitchGrade());
        bool automatic = true;
        if (!first.isDeleted() && first.getDepthMm() <= 0) {
            wizard.setNewExitPitch(-first.getPitchGrade());
            automatic = false;
        }
        wizard.setAutomaticEntry(automatic);
        return nullptr;
    }
    for (const Layer &l : layers) {
        // Only a Bore layer is used, not a Ream one. The first one found is returned even when
        // neither pitch could be worked out.
        if (l.type != VakLayerCode::Bore || !l.doc)
            continue;
        if (l.doc->calcEntryPitch()) {
            double e = 0.0;
            l.doc->getEntryPitch(e);
            // The pitch is negated and scaled before saturatedInt turns it into an int.
            wizard.setNewExitPitch(saturatedInt(e * -100000.0));
        }
        if (l.doc->estimateExitPitch()) {
            double p = 0.0;
            l.doc->getExitPitch(p);
            wizard.setNewEntryPitch(saturatedInt(p * -100000.0));
        }
        return l.doc;
    }
    return nullptr;
}

bool EntryReversal::backupWritten(const QString &name, const QDateTime &since)
{
    if (name.isEmpty())
        return false;
    const QFileInfo file(name);
    if (!file.isFile() || file.size() <= 0)
        return false;
    // File times may be kept to the second only.
    return file.lastModified() >= since.addMSecs(-since.time().msec());
}
