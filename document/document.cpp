#include "document.h"

#include "donor.h"
#include "guidelayer.h"
#include "imagelayer.h"
#include "scribble.h"

Document::Document(QImage* picture)
{
    imageLayer = new ImageLayer(picture);
    const int w = picture->width();
    const int h = picture->height();
    maskLayer = new Scribble(w, h);
    donorLayer = new Donor(maskLayer);
    donorLayer->setVisible(false);
    guideLayer = new GuideLayer(w, h);
}

// The layers go before the undo stack, so no command destructor may touch a layer; deleting the
// mask first also drops the donor's connection to it.
Document::~Document()
{
    delete maskLayer;
    maskLayer = nullptr;
    delete donorLayer;
    donorLayer = nullptr;
    delete imageLayer;
    imageLayer = nullptr;
    delete guideLayer;
    guideLayer = nullptr;
}
