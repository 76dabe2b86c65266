#pragma once
// Four-component JPEG files written by libjpeg, as print software saves them.
#include <QByteArray>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace cmykjpeg {

enum class Form {
    AdobeCmyk, // CMYK stored inverted (255 = no ink), with Adobe's marker
    PlainCmyk, // CMYK as it stands (0 = no ink), no marker
    AdobeYcck, // inverted CMYK stored as YCCK, with Adobe's marker (which names the transform)
};

struct Ink {
    unsigned char c, m, y, k;
};

// The inks of an RGB picture: as much black as its lightest channel allows, the rest in colour.
inline Ink inkOf(QRgb rgb)
{
    const int r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
    const int light = qMax(r, qMax(g, b));
    if (light == 0)
        return {0, 0, 0, 255};
    const auto ink = [light](int channel) { return (unsigned char)((255 * (light - channel) + light / 2) / light); };
    return {ink(r), ink(g), ink(b), (unsigned char)(255 - light)};
}

// Writes `inks` (width x height, row by row) in the given form. libjpeg's own error handler ends
// the test program with its message, which a fixture that cannot be written deserves.
inline QByteArray write(const std::vector<Ink> &inks, int width, int height, Form form, int quality = 100)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, form == Form::AdobeYcck ? JCS_YCCK : JCS_CMYK);
    cinfo.write_Adobe_marker = form != Form::PlainCmyk;
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const unsigned char flip = form == Form::PlainCmyk ? 0 : 255;
    std::vector<unsigned char> row(size_t(width) * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        const Ink *in = inks.data() + size_t(cinfo.next_scanline) * size_t(width);
        for (int x = 0; x < width; ++x) {
            row[4 * x] = in[x].c ^ flip;
            row[4 * x + 1] = in[x].m ^ flip;
            row[4 * x + 2] = in[x].y ^ flip;
            row[4 * x + 3] = in[x].k ^ flip;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// An RGB picture printed in inks, then written in the given form.
inline QByteArray write(const QImage &picture, Form form, int quality = 100)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<Ink> inks;
    inks.reserve(size_t(rgb.width()) * size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            inks.push_back(inkOf(rgb.pixel(x, y)));
    return write(inks, rgb.width(), rgb.height(), form, quality);
}

} // namespace cmykjpeg
