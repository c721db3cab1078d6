/*
 * Builds the image layer's properties form from its generated interface, with a default object
 * name when none is given and the requested modality. VakImageProps adds the accessors.
 */
#include "imageprops.h"

#include "layoutfloor.h"

ImageProps::ImageProps(QWidget *parent, const char *name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    LayoutFloor::keep(this);
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("ImageProps"));
    setModal(modal);
    languageChange();
}

ImageProps::~ImageProps() = default;

void ImageProps::languageChange()
{
    retranslateUi(this);
}

void ImageProps::chooseColor()
{
    qWarning("ImageProps::chooseColor(): Not implemented yet!");
}

void ImageProps::chooseFont()
{
    qWarning("ImageProps::chooseFont(): Not implemented yet!");
}

void ImageProps::init()
{
    qWarning("ImageProps::init(): Not implemented yet!");
}
