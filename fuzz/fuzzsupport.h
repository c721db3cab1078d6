#pragma once
// Shared by the fuzz targets: a headless application in a working folder of
// its own (with a metric "vak.cfg"), an asker that keeps messages to itself,
// answers questions No and chooses no file, a closer for any modal dialog a
// reader opens, and the layer round: draw in both views, save, read back.

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <cstddef>
#include <cstdint>

class VakInterface;

namespace Fuzz {

// Once per process: the application, the working folder, the quiet asker,
// the dialog closer.
void init();

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The stream form of the job file over the bytes.
QDataStream *openStream(const QByteArray &data);

// Draws the layer (lines and selection) in the side and the top view, at the
// widest and at the closest zoom, centred on the origin and on the layer's
// current item.
void drawViews(VakInterface &layer);

// The layer's record as it saves it.
QByteArray saveBytes(VakInterface &layer);

// With VAKFUZZ_SAVE set, writes the record to that file: how the seeds are
// made by the program's own writers.
void keepSaved(const QByteArray &record);

// With VAKFUZZ_REPORT set, writes the layer's report (the HTML the report
// window is given) to that file: how the report target's seeds are made from
// the layers' own reports.
void keepReport(const QString &html);

// Deletes what was handed to deleteLater(): no event loop runs between two
// inputs, so it would pile up for the whole run.
void settle();

// Stops the run with a message (libFuzzer keeps the input) when a check fails.
[[noreturn]] void fail(const char *what);

} // namespace Fuzz
