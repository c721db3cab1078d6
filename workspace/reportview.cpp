#include "reportview.h"

#include "icons.h"
#include "windowfit.h"

#include <QLayout>
#include <QStyle>
#include <QTextDocument>
#include <QtDebug>
#include <QTimer>

#include <cmath>


ReportView::ReportView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ReportView"));
    setModal(modal);
    bttnPublish->setIcon(QIcon(Icons::publish()));
    bttnPrint->setIcon(QIcon(Icons::printer()));
    connect(bttnPublish, &QToolButton::clicked, this, &ReportView::publish);
    connect(bttnPrint, &QToolButton::clicked, this, &ReportView::print);
    connect(bttnDone, &QPushButton::clicked, this, &QDialog::reject);
    txtView->document()->setDefaultStyleSheet(
        QStringLiteral("td, th { white-space: nowrap; padding-left: 4px; padding-right: 4px; }"));
}

ReportView::~ReportView() = default;

void ReportView::setText(QString)
{
    qWarning("ReportView::setText(QString): Not implemented yet!");
}

void ReportView::print()
{
    qWarning("ReportView::print(): Not implemented yet!");
}

void ReportView::publish()
{
    qWarning("ReportView::publish(): Not implemented yet!");
}

QSize ReportView::contentSize() const
{
    QTextDocument *doc = txtView->document();
    const qreal kept = doc->textWidth();
    doc->setTextWidth(1);
    const qreal width = doc->size().width();
    doc->setTextWidth(width);
    const QSize size(int(std::ceil(width)), int(std::ceil(doc->size().height())));
    doc->setTextWidth(kept);
    return size;
}

void ReportView::sizeToContent(const QSize &content)
{
    // Besides the text: the margins, the tool bar, the Done button and the
    // text view's frame.
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    const int spacing = layout() ? std::max(0, layout()->spacing()) : 0;
    const int frame = 2 * txtView->frameWidth();
    const QSize around(margins.left() + margins.right() + frame,
                       margins.top() + margins.bottom() + spacing + Frame3->sizeHint().height()
                           + bttnDone->sizeHint().height() + frame);
    // A text view shows its scroll bars for a text that just fits: a few
    // pixels to spare.
    wantedContent = content + QSize(Slack, Slack);
    QSize wanted = wantedContent + around;
    // Where the screen is too small, the text scrolls: room for the bars.
    const QSize room = WindowFit::room(this);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, txtView);
    // Room for the bar down the side is always kept: a view that showed it
    // while the window was small keeps it, and without the room would need a
    // bar across as well.
    wanted.rwidth() += bar;
    if (!room.isEmpty() && wanted.width() > room.width())
        wanted.rheight() += bar;
    resize(WindowFit::sized(this, wanted, LeastSize));
}

void ReportView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Laid out, the text may have less room than was reckoned (a tool bar
    // taller than its hint): the window grows by what is missing, where the
    // screen allows, so that no scroll bar is needed for a few pixels.
    if (wantedContent.isValid()) {
        const QSize inside = txtView->contentsRect().size();
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, txtView);
        QSize missing = (wantedContent - inside).expandedTo(QSize(0, 0));
        if (missing.height() > 0)
            missing.rwidth() += bar;
        if (!missing.isNull())
            resize(WindowFit::sized(this, size() + missing, size()));
    }
    WindowFit::keepOnScreen(this);
    // The view first laid the text out at the form's own size and took
    // scroll bars then; each keeps the other once the window has grown. Once
    // laid out at its size, a text that fits gets none.
    QTimer::singleShot(0, this, [this] {
        if (!wantedContent.isValid() || txtView->viewport()->size() == txtView->contentsRect().size())
            return;
        const Qt::ScrollBarPolicy across = txtView->horizontalScrollBarPolicy();
        const Qt::ScrollBarPolicy down = txtView->verticalScrollBarPolicy();
        txtView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        txtView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        txtView->setHorizontalScrollBarPolicy(across);
        txtView->setVerticalScrollBarPolicy(down);
    });
}

void ReportView::languageChange()
{
    retranslateUi(this);
}
