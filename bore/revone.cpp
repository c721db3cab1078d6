/*
 * Builds the first wizard page from its form and fills in the translated welcome text, an
 * explanatory picture and a note on what reversing does. The Cancel and Next buttons are wired to
 * the page's slots. languageChange rebuilds every translated piece, the picture's painted words
 * included, so it can run again after a language switch.
 */
#include "revone.h"

#include <QPixmap>

#include "picturewords.h"

RevOne::RevOne(QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f)
{
    setupUi(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("RevOne"));
    // Called before the buttons are connected, and it needs the widgets that setupUi created.
    languageChange();
    // With this as the context object, the connection is dropped when the page is destroyed, so
    // the lambda never runs on a dead page.
    connect(bttnCancel, &QPushButton::clicked, this, [this] { onCancel(); });
    connect(bttnNext, &QPushButton::clicked, this, [this] { onNext(); });
}

RevOne::~RevOne() = default;

void RevOne::languageChange()
{
    // retranslateUi resets the form's own strings first, so the help text and caption set
    // afterwards are not overwritten by the designer's defaults.
    retranslateUi(this);
    helpText->setHtml(
        tr("<p>Welcome to the <b>Vakmar Entry-Reversing Wizard</b>.  The purpose of this wizard is to assist you in reversing the direction and perspective of your current planning layers.  In other words, reversing will turn your current <b>Exit</b> point into the new <b>Entry</b> point (and vice versa) while also reversing the horizontal (<b>Away</b>) coordinates (based on a new origin point.)</p>\n <p>Reversing is often an option if you discover that you cannot setup the HDD System at the original entry point.</p>\n <p>Note: This wizard is designed to work only with Vak files that have a single &quot;Bore Layer&quot;.</p>\n <p><em>IMPORTANT: </em> Vakmar cannot predict changes in bore path caused by sudden changes in soil conditions, improper drill head steering, incorrect drill pipe data, or missing drill pipe data. The makers of Vakmar accept no responsibility for plans made from improperly entered variables. Always verify entered data. </p>"));
    // The picture is rebuilt on each call, so its words follow the current language along with the
    // rest of the page.
    showPicture();
    revText->setText(tr("Reversing all layers will swap the proposed <b>Entry</b> and <b>Exit</b> points and reset the map origin."));
}

// The picture is drawn without words; its words are painted here, where the
// picture leaves room for them: the job before and after, with its ends, and
// between the two the reversal, kept between the arrows at either side.
void RevOne::showPicture()
{
    using PictureWords::Word;
    // Every label is a tr() string, so the painted picture is translated like the text. The image
    // path is relative and resolves against the working directory.
    RevWiz->setPixmap(PictureWords::withWords(
        QPixmap(QStringLiteral("clipart/reverse.jpg")),
        {{tr("Before"), {140, 10}, 11, true, Qt::AlignHCenter},
         {tr("Entry A"), {42, 26}, 10, true},
         {tr("Exit B"), {270, 18.6}, 10, true, Qt::AlignRight},
         {tr("reversed: exit B is the new entry"), {140, 90}, 10, true, Qt::AlignHCenter, QColor(30, 80, 200), 212},
         {tr("After"), {140, 112}, 11, true, Qt::AlignHCenter},
         {tr("Entry B"), {42, 120.2}, 10, true},
         {tr("Exit A"), {270, 127.3}, 10, true, Qt::AlignRight}}));
}

void RevOne::onCancel()
{
    qWarning("RevOne::onCancel(): Not implemented yet!");
}

void RevOne::onNext()
{
    qWarning("RevOne::onNext(): Not implemented yet!");
}
