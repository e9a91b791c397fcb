#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "common/gfx/png_writer.h"
#include "tests/support/temp_dir.h"

namespace zx {
namespace {

std::span<const std::uint8_t> bytesOf(std::string_view s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(PngWriter, ChecksumsMatchTheirPublishedCheckValues)
{
    EXPECT_EQ(crc32(bytesOf("123456789")), 0xCBF43926u);
    EXPECT_EQ(crc32(bytesOf("IEND")), 0xAE426082u); // the CRC every PNG ends with
    EXPECT_EQ(crc32({}), 0u);
    EXPECT_EQ(adler32(bytesOf("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(adler32({}), 1u);

    // Long runs of large bytes, where the sums must be reduced before they overflow.
    const Bytes ones(100000, 0xFF);
    std::uint64_t a = 1, b = 0;
    for (std::uint8_t v : ones) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(adler32(ones), static_cast<std::uint32_t>((b << 16) | a));
}

std::uint32_t be32(const Bytes& b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

struct Chunk {
    std::string type;
    Bytes data;
};

// Splits a PNG into its chunks, checking every CRC on the way.
std::vector<Chunk> readChunks(const Bytes& png)
{
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(png.size() >= 8 && std::equal(std::begin(signature), std::end(signature), png.begin()));
    std::vector<Chunk> chunks;
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = be32(png, at);
        if (at + 12 + length > png.size()) {
            ADD_FAILURE() << "chunk runs past the end";
            break;
        }
        const std::span<const std::uint8_t> typeAndData(png.data() + at + 4, length + 4);
        EXPECT_EQ(be32(png, at + 8 + length), crc32(typeAndData)) << "CRC of chunk at " << at;
        chunks.push_back({std::string(png.begin() + static_cast<std::ptrdiff_t>(at + 4), png.begin() + static_cast<std::ptrdiff_t>(at + 8)),
                          Bytes(typeAndData.begin() + 4, typeAndData.end())});
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    return chunks;
}

// Undoes a zlib stream of stored blocks; counts the blocks.
Bytes inflateStored(const Bytes& z, int& blocks)
{
    Bytes out;
    blocks = 0;
    EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0);
    EXPECT_EQ(z[0] & 0x0F, 8); // deflate
    std::size_t at = 2;
    for (;;) {
        const std::uint8_t header = z[at];
        EXPECT_EQ(header & 0x06, 0) << "only stored blocks";
        const std::uint32_t len = z[at + 1] | (z[at + 2] << 8);
        const std::uint32_t nlen = z[at + 3] | (z[at + 4] << 8);
        EXPECT_EQ(len ^ 0xFFFFu, nlen);
        out.insert(out.end(), z.begin() + static_cast<std::ptrdiff_t>(at + 5), z.begin() + static_cast<std::ptrdiff_t>(at + 5 + len));
        at += 5 + len;
        ++blocks;
        if (header & 1) break;
    }
    EXPECT_EQ(be32(z, at), adler32(out));
    EXPECT_EQ(at + 4, z.size());
    return out;
}

RgbImage gradient(std::int32_t w, std::int32_t h)
{
    RgbImage image{w, h, {}};
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            for (std::uint8_t v : {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y)})
                image.rgb.push_back(v);
    return image;
}

TEST(PngWriter, WritesHeaderPixelsAndEndInValidChunks)
{
    for (const auto& [w, h, blocks] : {std::tuple{3, 2, 1}, std::tuple{200, 120, 2}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const RgbImage image = gradient(w, h);
        const std::vector<Chunk> chunks = readChunks(encodePng(image));
        ASSERT_EQ(chunks.size(), 3u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");
        EXPECT_TRUE(chunks[2].data.empty());

        const Bytes& ihdr = chunks[0].data;
        ASSERT_EQ(ihdr.size(), 13u);
        EXPECT_EQ(be32(ihdr, 0), static_cast<std::uint32_t>(w));
        EXPECT_EQ(be32(ihdr, 4), static_cast<std::uint32_t>(h));
        EXPECT_EQ(Bytes(ihdr.begin() + 8, ihdr.end()), (Bytes{8, 2, 0, 0, 0}));

        int storedBlocks = 0;
        const Bytes raw = inflateStored(chunks[1].data, storedBlocks);
        EXPECT_EQ(storedBlocks, blocks);
        const std::size_t rowBytes = static_cast<std::size_t>(w) * 3;
        ASSERT_EQ(raw.size(), (rowBytes + 1) * static_cast<std::size_t>(h));
        for (std::int32_t y = 0; y < h; ++y) {
            const auto line = raw.begin() + static_cast<std::ptrdiff_t>((rowBytes + 1) * static_cast<std::size_t>(y));
            EXPECT_EQ(*line, 0) << "filter type of row " << y;
            const auto pixels = image.rgb.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
            EXPECT_TRUE(std::equal(line + 1, line + 1 + static_cast<std::ptrdiff_t>(rowBytes), pixels)) << "row " << y;
        }
    }
}

TEST(PngWriter, RefusesImagesWithoutPixelsAndWritesTheFileOtherwise)
{
    EXPECT_TRUE(encodePng(RgbImage{}).empty());
    EXPECT_TRUE(encodePng(RgbImage{2, 2, Bytes(11)}).empty()); // one byte short

    test::TempDir dir;
    EXPECT_FALSE(writePng(dir / "empty.png", RgbImage{}));
    EXPECT_FALSE(std::filesystem::exists(dir / "empty.png"));
    const RgbImage image = gradient(5, 4);
    ASSERT_TRUE(writePng(dir / "shot.png", image));
    std::ifstream in(dir / "shot.png", std::ios::binary);
    const Bytes written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(written, encodePng(image));
    EXPECT_FALSE(writePng(dir / "no-such-dir" / "shot.png", image));
}

} // namespace
} // namespace zx
