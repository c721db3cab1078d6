#pragma once
// Whether a window shows each of its texts whole: every visible label,
// button, line edit, spin box, combo box, item of a list or tree (with its
// header) and tab of a tab bar is measured with its own font and compared
// with the room its box gives it on the screen, after the window is shown
// and laid out. What its parents cut off counts as cut. Text that wraps (a
// text view, a word-wrapped label) is laid out at its width: a word broken
// inside itself, or running past the edge, is cut too; so is a path, a
// command or a variable set to a value ("/dev/ttyS0", "VAKMAR_COM1=/dev/ttyUSB0")
// broken between two lines, where the toolkit may break (after a slash).

#include <QString>
#include <QStringList>

class QWidget;

namespace VakTest {

// Shows `window` (as it is: a window opens at the size it gives itself, or
// larger where its layout asks for more), lets it lay itself out and answers
// each text that does not fit, one line each: the widget's class and names
// from the window down, what the text is (text, item, header, tab, word ...),
// the text, and the pixels it needs against those it has (a broken path: the
// two pieces it is broken into). Only what is visible in the window is looked
// at.
QStringList cutTexts(QWidget *window);

// The same for every page of every stacked widget in the window (tab
// widgets' pages and wizard pages among them), each page shown in turn; the
// pages are left as they were found. Lines that repeat are given once.
QStringList cutTextsOnEveryPage(QWidget *window);

} // namespace VakTest
