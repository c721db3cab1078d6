/*
 * Fills the picture dialog's controls from a record's values and reads them back. The constructor
 * sets a default file name and message and then calls init. init loads the preferences to choose
 * metres or feet and inches for all three length boxes. The file name lives in this object, not in
 * a widget. The file button and setImageFile change it, and a tab change either shows it again or
 * decodes it for the preview.
 */
#include "imagedataview.h"
#include "asker.h"
#include "imagedata.h"
#include "spinlength.h"
#include "startfolder.h"
#include "vaklayerprops.h"
#include "vakpreferences.h"

#include <QShowEvent>

ImageDataView::ImageDataView(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : ImageEdit(parent, name, modal, flags)
    , fileName(QStringLiteral("./img/PELVANE.png"))
    , message(tr("Could not load image"))
    , preferences(std::make_unique<VakPreferences>())
{
    init();
}

ImageDataView::~ImageDataView() = default;

void ImageDataView::showFileName()
{
    // The name is shown as plain text, never as markup.
    tvFileName->setPlainText(fileName);
}

void ImageDataView::getImageFile()
{
    const QString chosen = Asker::user().openFileName(this, QString(), StartFolder::path(),
                                                      QStringLiteral("*.bmp *.png *.jpg"));
    if (chosen.isEmpty())
        return;
    fileName = chosen;
    showFileName();
}

void ImageDataView::init()
{
    preferences->load();
    const int mode = preferences->isImperial() ? SpinLength::FeetInches : SpinLength::Metres;
    for (SpinLength *spin : {spinAway, spinLateral, spinElevation}) {
        spin->setUnits(mode);
        spin->setValue(0);
    }
    lblPreview->setText(message);
    showFileName();
}

void ImageDataView::setImageFile(QString name)
{
    fileName = name;
    showFileName();
}

void ImageDataView::updateValues(QWidget *page)
{
    // Runs on each tab change. The preview page decodes the file afresh, so a replaced file shows
    // its new content, and a failed load shows the message text instead.
    if (page == tabPreview) {
        const QPixmap picture = ImageData::loadPicture(fileName);
        if (picture.isNull())
            lblPreview->setText(message);
        else
            lblPreview->setPixmap(picture);
    } else {
        showFileName();
    }
}

void ImageDataView::setAway(int mm)
{
    spinAway->setValue(mm);
}

void ImageDataView::setElevation(int mm)
{
    spinElevation->setValue(mm);
}

void ImageDataView::setLateral(int mm)
{
    spinLateral->setValue(mm);
}

int ImageDataView::getAway() const
{
    return spinAway->value();
}

int ImageDataView::getLateral() const
{
    return spinLateral->value();
}

int ImageDataView::getElevation() const
{
    return spinElevation->value();
}

QString ImageDataView::getImageFileName() const
{
    return fileName;
}

void ImageDataView::showEvent(QShowEvent *event)
{
    ImageEdit::showEvent(event);
    // A number typed as the dialog opens goes to the away box.
    VakLayerProps::focusFirstNumber(event, spinAway);
}
