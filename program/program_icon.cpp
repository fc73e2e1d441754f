#include "program/program_icon.h"

#include "program/icon_pixels.h"

#include <QImage>
#include <QPixmap>

#include <cstdint>

namespace {

QPixmap PixmapOf(const std::uint32_t* pixels, int size) {
    // The words are 0xAARRGGBB, which is what ARGB32 holds in memory on every byte order.
    const QImage image(reinterpret_cast<const uchar*>(pixels), size, size, QImage::Format_ARGB32);
    return QPixmap::fromImage(image);
}

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(PixmapOf(IconPixels::kPixels32, IconPixels::kSize32));
    icon.addPixmap(PixmapOf(IconPixels::kPixels64, IconPixels::kSize64));
    return icon;
}
