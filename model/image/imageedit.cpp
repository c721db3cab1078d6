/*
 * Builds the picture form from its generated interface, with a default object name and the
 * requested modality. It routes the open button and tab changes to virtual slots that a subclass
 * implements.
 */
#include "imageedit.h"

#include "layoutfloor.h"

#include <QStyle>

ImageEdit::ImageEdit(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    LayoutFloor::keep(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ImageEdit"));
    setModal(modal);
    tbOpen->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    connect(tbOpen, &QToolButton::clicked, this, [this] { getImageFile(); });
    // The tab signal gives an index. The page widget is passed on instead, so the slot can compare
    // it with named pages.
    connect(tabCaption_2, &QTabWidget::currentChanged, this,
            [this](int index) { updateValues(tabCaption_2->widget(index)); });
    languageChange();
}

ImageEdit::~ImageEdit() = default;

void ImageEdit::languageChange()
{
    retranslateUi(this);
}

void ImageEdit::getImageFile()
{
    qWarning("ImageEdit::getImageFile(): Not implemented yet!");
}

void ImageEdit::init()
{
    qWarning("ImageEdit::init(): Not implemented yet!");
}

void ImageEdit::setImageFile(QString)
{
    qWarning("ImageEdit::setImageFile(QString): Not implemented yet!");
}

void ImageEdit::updateValues(QWidget *)
{
    qWarning("ImageEdit::updateValues(QWidget*): Not implemented yet!");
}
