#pragma once
// How the download wizard's help texts show device paths, variables and
// commands (HTML for a text view). The toolkit breaks a line after a slash,
// and at any space, so "/dev/ttyS1" or "VAKMAR_COM1=/dev/ttyUSB0 vakmar" in
// running text may end one line and go on on the next: the reader sees two
// things, and what is copied no longer runs. A path or command stands on a
// line of its own, or in a table cell of its own, that never wraps; it is
// written with plain characters only, so it copies as it reads.

#include <QList>
#include <QPair>
#include <QString>

namespace DeviceText {

// A name in the running text, in the fixed-width font. Only for one the
// toolkit cannot break: no slash, no space, no "=" ("dialout", "VAKMAR_COMn").
QString code(const QString &name);

// A paragraph that holds `command` alone, indented, in the fixed-width font,
// never wrapped.
QString line(const QString &command);

// A table of what is named (left, wrapped as the room allows) beside its
// device (right, in the fixed-width font, never wrapped), a row each.
QString devices(const QList<QPair<QString, QString>> &rows);

} // namespace DeviceText
