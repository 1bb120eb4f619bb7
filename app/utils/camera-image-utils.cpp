#include "utils/camera-image-utils.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <stdexcept>
#include <string>

namespace movara {

RgbImage decodeBGRA(const std::vector<uint8_t> &bytes, int width, int height)
{
    RgbImage image{width, height, std::vector<uint8_t>(size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 3, 0)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t offset = (size_t(y) * size_t(width) + size_t(x)) * 4;
            if (offset + 3 >= bytes.size())
                break;
            uint8_t *pixel = &image.rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            pixel[0] = bytes[offset + 2];
            pixel[1] = bytes[offset + 1];
            pixel[2] = bytes[offset];
        }
    }
    return image;
}

namespace {

// libjpeg is C: its errors leave through a long jump, never an exception across its frames.
struct CameraJpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf failed{};
    char message[JMSG_LENGTH_MAX]{};
};

[[noreturn]] void cameraJpegError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<CameraJpegErrors *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->failed, 1);
}

} // namespace

std::vector<uint8_t> convertCameraImageToJpeg(const CameraImageData &data)
{
    const RgbImage image = decodeBGRA(data.bytes, data.width, data.height);
    if (image.width <= 0 || image.height <= 0)
        throw std::invalid_argument("A camera frame needs a width and a height");

    jpeg_compress_struct info{};
    CameraJpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = cameraJpegError;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.failed) != 0) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error(std::string("JPEG encoding failed: ") + errors.message);
    }
    {
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = JDIMENSION(image.width);
        info.image_height = JDIMENSION(image.height);
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 85, TRUE);
        info.write_JFIF_header = TRUE;
        // One sample of each channel per pixel (4:4:4): colour edges of a still stay sharp.
        for (int c = 0; c < info.num_components; ++c) {
            info.comp_info[c].h_samp_factor = 1;
            info.comp_info[c].v_samp_factor = 1;
        }
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = const_cast<JSAMPROW>(&image.rgb[size_t(info.next_scanline) * size_t(image.width) * 3]);
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
    }
    std::vector<uint8_t> result(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return result;
}

} // namespace movara
