/*
 * Runs the wizard's first page, where the user picks a planning method from a set of tabs. The
 * constructor builds the form, sends the Cancel and Next clicks on, and keeps the heading label in
 * step with the current tab through onTab. languageChange is where the help texts are set and both
 * method pictures are drawn again with their translated captions, so one language switch refreshes
 * the heading, the texts and the pictures together.
 */
#include "planone.h"

#include <QPixmap>

#include "picturewords.h"

namespace {

// Colour of the captions that mark the planned path in the pictures.
const QColor planBlue(30, 80, 200);

} // namespace

PlanOne::PlanOne(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("PlanOne"));
    // This first call sets the help texts and pictures, which the form alone leaves out.
    languageChange();
    connect(bttnCancel, &QPushButton::clicked, this, [this] { onCancel(); });
    connect(bttnNext, &QPushButton::clicked, this, [this] { onNext(); });
    // currentChanged gives an index, so the page is looked up. An index of -1 gives a null widget,
    // which onTab answers with an empty heading.
    connect(wizards, &QTabWidget::currentChanged, this, [this](int index) { onTab(wizards->widget(index)); });
    // currentChanged fires only on later changes, so the heading for the starting tab is set here.
    onTab(wizards->currentWidget());
}

PlanOne::~PlanOne() = default;

void PlanOne::languageChange()
{
    retranslateUi(this);
    // The heading is rebuilt after retranslateUi so that both its prefix and the tab label are in
    // the new language.
    onTab(wizards->currentWidget());
    // The captions are translated strings, so the pictures are painted again as well.
    showPictures();
    helpText->setHtml(
        tr("<p>Welcome to the <b>Vakmar Bore Planning Wizard</b>.  To create a bore plan, you should have already specified the surface topology (in the <b><i>Topography</i>&nbsp;</b> layer) and all obstacles (in the various <b><i>Obstacle</i>&nbsp;</b> layers), and then you will need to know the following:\n<ul>\n<li>Bend radius of the installation product </li>\n<li>Desired entry pitch</li> \n</ul>\nIf you are planning to use an HDD System not listed (later), then you will have to know:\n<ul>\n<li>Bend radius of the drill pipe</li>\n<li>Length of the drill pipe</li>\n</ul>\n</p>\n\n<p><em>IMPORTANT: </em> Vakmar cannot predict changes in bore path caused by sudden changes in soil conditions, improper drill head steering, incorrect drill pipe data, or missing drill pipe data. The makers of Vakmar accept no responsibility for plans made from improperly entered variables. Always verify entered data. </p>"));
    criticalText->setText(tr("Select this method when you are most interested in a single <b>Critical-Point</b> as well as <b>Entry</b> and <b>Exit</b> points."));
    criticalText2->setText(tr("In other words, the grade is irrelevant.<br><br>The wizard will prompt you for information on these three points, and calculate a zero-pitch path through the center point."));
    gradeText->setText(tr("Select this method when you are most interested in drilling &quot;on grade&quot; between two points below the surface."));
    gradeText2->setText(tr("In other words, the <b>Entry</b> and <b>Exit</b> points are not crucial.<br><br>The wizard will prompt you for information about your two &quot;away&quot; points and grade, and then automatically determine the <b>Entry</b> and <b>Exit</b>."));
}

// The pictures are drawn without words; their words are painted here, where
// the picture leaves room for them.
void PlanOne::showPictures()
{
    using PictureWords::Word;
    // Entry and Exit sit at the same places in both pictures, so each is built once and used
    // twice.
    const Word entry{tr("Entry"), {40, 38.5}, 10, true};
    const Word exit{tr("Exit"), {274, 36}, 10, true, Qt::AlignRight};
    // Fields left out of a caption take the Word defaults.
    CriticalWiz->setPixmap(PictureWords::withWords(
        QPixmap(QStringLiteral("clipart/critical.jpg")),
        {{tr("Critical-Point Bore"), {8, 13}, 13, true},
         {tr("Obstacle"), {158, 84}},
         {tr("Critical depth"), {149, 119.5}},
         {tr("Critical point (level)"), {145, 160}, 10, true, Qt::AlignHCenter, planBlue},
         entry, exit}));
    GradeWiz->setPixmap(PictureWords::withWords(
        QPixmap(QStringLiteral("clipart/grade.jpg")),
        {{tr("Grade Bore"), {8, 13}, 13, true},
         {tr("Base depth"), {104, 82.5}},
         {tr("Near Away"), {100, 160}, 10, false, Qt::AlignHCenter},
         {tr("Far Away"), {195, 160}, 10, false, Qt::AlignHCenter},
         {tr("on grade"), {145, 136}, 10, true, Qt::AlignHCenter, planBlue},
         entry, exit}));
}

void PlanOne::onTab(QWidget *page)
{
    // Without a page there is no index to look up, so the heading is cleared.
    if (!page) {
        wizLabel->setText(QString());
        return;
    }
    // The translated prefix comes first, then the tab's label: a tab labelled "Grade" gives "Plan
    // a Grade".
    wizLabel->setText(tr("Plan a ") + wizards->tabText(wizards->indexOf(page)));
}

void PlanOne::onCancel()
{
    qWarning("PlanOne::onCancel(): Not implemented yet!");
}

void PlanOne::onNext()
{
    qWarning("PlanOne::onNext(): Not implemented yet!");
}
