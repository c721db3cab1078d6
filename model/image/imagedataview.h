#pragma once
// The picture dialog: a picture's position in the user's length units and its
// image file, with a preview that loads the file each time it is shown.

#include "imageedit.h"

#include <memory>

class VakPreferences;

class ImageDataView : public ImageEdit {
    Q_OBJECT
public:
    explicit ImageDataView(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                           Qt::WindowFlags flags = {});
    ~ImageDataView() override;

    int getAway() const;
    int getLateral() const;
    int getElevation() const;
    QString getImageFileName() const;

public slots:
    // Asks for a picture file (through the asker); cancelling keeps the name.
    void getImageFile() override;
    void init() override;
    void setImageFile(QString fileName) override;
    void updateValues(QWidget *page) override;
    void setAway(int mm);
    void setElevation(int mm);
    void setLateral(int mm);

protected:
    // Focuses the away box with its number selected while the position page
    // is shown.
    void showEvent(QShowEvent *event) override;

private:
    void showFileName();

    QString fileName;
    QString message;
    std::unique_ptr<VakPreferences> preferences;
};
