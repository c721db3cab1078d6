/*
 * Attaches one watcher object to a text view, as the view's child, which recomputes the view's
 * minimum width from the longest word of its document. Text changes reach fit through the
 * contentsChanged connection, and font, style or polish changes reach it through the event filter.
 * fit never sets the width below floor, the minimum the view had when the watcher was made.
 */
#include "wholewords.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <memory>

WholeWords::WholeWords(QTextEdit *view) : QObject(view), view(view), floor(view->minimumWidth())
{
    setObjectName(QStringLiteral("wholeWords"));
}

void WholeWords::keep(QTextEdit *view)
{
    // A second keep on the same view does nothing: the direct child it finds is the watcher
    // already there.
    if (!view || view->findChild<WholeWords *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *watcher = new WholeWords(view);
    view->installEventFilter(watcher);
    connect(view->document(), &QTextDocument::contentsChanged, watcher, &WholeWords::fit);
    watcher->fit();
}

int WholeWords::longestWord(const QTextDocument *doc)
{
    // A copy laid out at no width with words kept whole: each word stands on
    // a line of its own and the page is as wide as the widest.
    std::unique_ptr<QTextDocument> copy(doc->clone());
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    copy->setDefaultTextOption(option);
    copy->setTextWidth(0);
    return int(std::ceil(copy->size().width()));
}

bool WholeWords::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::Polish))
        fit();
    return QObject::eventFilter(watched, event);
}

void WholeWords::fit()
{
    int needs = 0;
    // An empty document needs no width, so the least width falls back to floor.
    if (!view->document()->isEmpty()) {
        const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
        needs = longestWord(view->document()) + 2 * view->frameWidth() + bar;
        if (const QScreen *screen = view->screen())
            needs = std::min(needs, screen->availableGeometry().width() / 2);
    }
    const int least = std::max(floor, needs);
    if (view->minimumWidth() != least)
        view->setMinimumWidth(least);
}
