#pragma once
// Keeps a text view wide enough for the longest word of its text. A text
// view wraps its text at its own width and, where a word is wider than
// that, breaks the word in the middle; a help column squeezed by the widgets
// beside it (a longer translation) would show its words in pieces.

#include <QObject>

class QTextDocument;
class QTextEdit;

class WholeWords : public QObject
{
    Q_OBJECT

public:
    // Watches `view` for its lifetime: whenever its text, font or style
    // changes, its least width becomes the larger of its own (as set before)
    // and what its longest word needs beside the frame and a scroll bar,
    // never more than half its screen's free width.
    static void keep(QTextEdit *view);

    // The width `doc` needs to lay its text out without breaking a word:
    // its widest word with the indent and margins around it.
    static int longestWord(const QTextDocument *doc);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WholeWords(QTextEdit *view);
    void fit();

    QTextEdit *view;
    int floor;      // the view's own least width
};
