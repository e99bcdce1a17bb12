#include "program_icon.h"

#include <QImage>
#include <QPixmap>

#include <cstddef>

#include "icon_pixels.h"

// From pixels compiled in: loading the images from files would scan the
// image-format plugins, a few milliseconds of every start.
QIcon LoadProgramIcon() {
    QIcon icon;
    for (std::size_t i = 0; i < kProgramIconPixelCount; ++i) {
        const IconPixels& image = kProgramIconPixels[i];
        const QImage pixels(reinterpret_cast<const uchar*>(image.argb), image.side, image.side,
                            image.side * 4, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}
