// Bitmaps, icons and pictures: the file formats both ways, the component
// stream form, resources, and refusal of damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/graphics/dib.h"
#include "platform/graphics/gdi.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/picture.h"
#include "tests/platform/graphics/graphics_test_support.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

// Graphics are saved to bytes in memory, loaded into a fresh object and compared by pixels, size,
// class and stream position. Small bitmaps with known pixels make a mix-up of rows, colours or
// offsets visible. The last test damages good files at chosen offsets, or builds bad ones by hand,
// and expects the loader to refuse them.
class PictureTest : public GraphicsTest {};

// A 5 x 3 bitmap with a few colours (white, red, black, a grey).
std::unique_ptr<TBitmap> Sample() {
  auto bitmap = WhiteBitmap(5, 3);
  bitmap->Canvas()->SetPixel(0, 0, clRed);
  bitmap->Canvas()->SetPixel(4, 2, clBlack);
  bitmap->Canvas()->SetPixel(2, 1, clGray);
  return bitmap;
}

std::vector<Byte> Save(TGraphic& graphic) {
  TMemoryStream stream;
  graphic.SaveToStream(stream);
  return stream.Bytes();
}

TEST_F(PictureTest, BitmapsRoundTripInEveryPixelFormat) {
  for (TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf24bit, pf32bit}) {
    SCOPED_TRACE(static_cast<int>(format));
    auto bitmap = Sample();
    // The format is changed before saving, and the loaded file is compared with this converted
    // bitmap. At 1 bit the red and the grey are already lost here, so a comparison with the first
    // sample would fail. A width of 5 also makes rows need padding.
    bitmap->SetPixelFormat(format);
    std::vector<Byte> file = Save(*bitmap);
    TBitmap loaded;
    TBytesStream stream(file.data(), static_cast<Int64>(file.size()));
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.PixelFormat(), format);
    EXPECT_EQ(loaded.Width(), 5);
    EXPECT_EQ(loaded.Height(), 3);
    EXPECT_EQ(DifferentPixels(loaded, *bitmap), 0);
    // Black exists in all five formats, and the last pixel of the last row shows that rows were
    // not turned upside down.
    EXPECT_EQ(loaded.Image().PixelColor(4, 2), 0u);
  }
  auto mono = Sample();
  mono->SetMonochrome(true);
  EXPECT_EQ(mono->Image().PixelColor(0, 0), 0u);  // red is nearer to black than to white
  EXPECT_EQ(mono->Palette()->size(), 2u);
}

TEST_F(PictureTest, ReadsRunLengthCodedBitmaps) {
  // 4 x 2, 8 bits: bottom row "1 1 1 2" (a run and an absolute pixel), top
  // row all 2 (a run), then the end of the bitmap.
  std::vector<Byte> info(40 + 3 * 4, 0);
  auto put32 = [&](std::size_t at, LongWord v) { std::memcpy(info.data() + at, &v, 4); };
  // Fields of the bitmap header: its size at 0, width at 4, height at 8, planes at 12, bits per
  // pixel at 14, compression at 16, colours used at 32. The positive height means that the bottom
  // row is stored first.
  put32(0, 40);
  put32(4, 4);
  put32(8, 2);
  info[12] = 1;
  info[14] = 8;
  put32(16, BI_RLE8);
  put32(32, 3);
  const COLORREF colors[3] = {0xFFFFFF, 0x0000FF, 0x00FF00};
  for (int i = 0; i < 3; ++i) {
    // A COLORREF has red in its low byte, while the palette stores blue, green, red and a spare
    // byte. Copying the value as it stands would swap red and blue.
    info[40 + 4 * i] = GetBValue(colors[i]);
    info[41 + 4 * i] = GetGValue(colors[i]);
    info[42 + 4 * i] = GetRValue(colors[i]);
  }
  // Pairs of count and palette index: 3 1 gives three pixels of index 1, and 1 2 gives one of
  // index 2. A count of 0 is a command: 0 0 ends the row, 0 1 ends the bitmap.
  const std::vector<Byte> bits = {3, 1, 1, 2, 0, 0, 4, 2, 0, 1};
  TDecodedDib dib = DecodeDib(info, bits);
  // The first coded row lands at y = 1. Index 1 is red and index 2 is green, so the bottom row
  // reads red, red, red, green.
  EXPECT_EQ(dib.image.PixelColor(0, 1), 0x0000FFu);
  EXPECT_EQ(dib.image.PixelColor(3, 1), 0x00FF00u);
  EXPECT_EQ(dib.image.PixelColor(0, 0), 0x00FF00u);
}

TEST_F(PictureTest, DibHelpersGivePaletteAndMonochromeBitmaps) {
  auto bitmap = Sample();
  bitmap->SetMonochrome(true);
  LongWord infoSize = 0, imageSize = 0;
  // Sizes come first, since GetDIB writes into buffers that the caller must have made large
  // enough.
  GetDIBSizes(bitmap->Handle(), infoSize, imageSize);
  EXPECT_EQ(infoSize, 40u + 2 * 4);
  // Five pixels at 1 bit fit in one byte, which is padded to 4, and three rows make 12.
  EXPECT_EQ(imageSize, 4u * 3);  // rows padded to 32 bits
  std::vector<Byte> info(infoSize), bits(imageSize);
  ASSERT_TRUE(GetDIB(bitmap->Handle(), bitmap->Palette(), info.data(), bits.data()));
  EXPECT_EQ(info[14], 1);  // bits per pixel
  TDecodedDib back = DecodeDib(info, bits);
  EXPECT_EQ(back.image.PixelColor(4, 2), 0u);
  EXPECT_EQ(back.image.PixelColor(1, 1), 0xFFFFFFu);
}

TEST_F(PictureTest, TransparentBitmapsLeaveOutTheirBottomLeftColour) {
  auto glyph = WhiteBitmap(4, 4);
  glyph->Canvas()->Brush()->SetColor(clRed);
  glyph->Canvas()->FillRect({0, 0, 4, 4});
  glyph->Canvas()->SetPixel(1, 1, clBlack);
  glyph->SetTransparent(true);
  // The bottom left pixel is (0, 3), which is still red. The black pixel was put elsewhere so that
  // it doesn't become the transparent colour.
  EXPECT_EQ(glyph->TransparentColor(), clRed);
  auto target = WhiteBitmap(6, 6);
  target->Canvas()->Draw(1, 1, glyph.get());
  // The black pixel (1, 1) lands at (2, 2). Had the red been painted too, the box would be (1, 1,
  // 5, 5).
  EXPECT_EQ(InkBounds(*target), (TRect{2, 2, 3, 3}));
}

TEST_F(PictureTest, IconsReadWithTheirTransparency) {
  TPixelImage image(16, 16, true);
  image.Fill(0);
  // These values are ARGB: opaque blue on a fully transparent ground. In a COLORREF the blue sits
  // at the other end, hence RGB(0, 0, 255) in the check below.
  for (int i = 4; i < 12; ++i) image.SetPixelArgb(i, i, 0xFF0000FF);
  TIcon icon;
  icon.SetImage(image);
  std::vector<Byte> file = Save(icon);
  file.push_back(0x42);  // whatever follows the icon in the stream
  TBytesStream stream(file.data(), static_cast<Int64>(file.size()));
  TIcon loaded;
  loaded.LoadFromStream(stream);
  // One byte is left unread, so loading an icon must stop at the icon's own end and not take the
  // rest of the stream.
  EXPECT_EQ(stream.Position(), stream.Size() - 1);
  EXPECT_EQ(loaded.Width(), 16);
  auto target = WhiteBitmap(20, 20);
  target->Canvas()->Draw(2, 2, &loaded);
  // The diagonal runs from 4 to 11. Drawn at offset 2 it covers 6 to 13, and the exclusive edge is
  // 14.
  EXPECT_EQ(InkBounds(*target), (TRect{6, 6, 14, 14}));
  EXPECT_EQ(target->Image().PixelColor(6, 6), RGB(0, 0, 255));
  EXPECT_THROW(loaded.SetWidth(32), EInvalidGraphicOperation);
}

TEST_F(PictureTest, PicturesLoadByExtensionAndSaveTheSameKind) {
  TempDir dir;
  auto bitmap = Sample();
  // The upper-case extension must pick the bitmap class as well.
  const std::string bmp = (dir / "sample.BMP").string();
  bitmap->SaveToFile(bmp);
  TPicture picture;
  picture.LoadFromFile(bmp);
  EXPECT_EQ(picture.Graphic()->ClassName(), "TBitmap");
  EXPECT_EQ(picture.Width(), 5);
  const std::string copy = (dir / "copy.bmp").string();
  picture.SaveToFile(copy);
  TPicture again;
  again.LoadFromFile(copy);
  EXPECT_EQ(DifferentPixels(*again.Bitmap(), *bitmap), 0);
  // No such file was written. The expected error is still the one for an unsuitable graphic.
  EXPECT_THROW(picture.LoadFromFile((dir / "sample.gif").string()), EInvalidGraphic);
  EXPECT_EQ(picture.Graphic()->ClassName(), "TBitmap");  // a failed load keeps the picture
}

TEST_F(PictureTest, PicturesLoadFromStreamsByTheirSignature) {
  auto bitmap = Sample();
  TMetafile metafile;
  metafile.SetWidth(10);
  metafile.SetHeight(10);
  { TMetafileCanvas canvas(&metafile); canvas.Rectangle(0, 0, 5, 5); }
  TPixelImage image(8, 8, true);
  TIcon icon;
  icon.SetImage(image);
  struct Case {
    TGraphic* graphic;
    const char* kind;
  } cases[] = {{bitmap.get(), "TBitmap"}, {&metafile, "TMetafile"}, {&icon, "TIcon"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<Byte> raw = Save(*c.graphic);
    TBytesStream rawStream(raw.data(), static_cast<Int64>(raw.size()));
    TPicture fromRaw;
    fromRaw.LoadFromStream(rawStream);
    EXPECT_EQ(fromRaw.Graphic()->ClassName(), c.kind);

    // The component-stream form: class name, then the graphic's data.
    TPicture source;
    source.SetGraphic(c.graphic);
    TMemoryStream data;
    source.WriteData(data);
    // The name is stored behind one length byte: 7 for TBitmap, 9 for TMetafile, 5 for TIcon.
    EXPECT_EQ(data.Memory()[0], std::strlen(c.kind));
    data.SetPosition(0);
    TPicture fromData;
    // The same call that took the raw file must also recognise the form with the class name in
    // front, and use it up to the last byte.
    fromData.LoadFromStream(data);
    ASSERT_NE(fromData.Graphic(), nullptr);
    EXPECT_EQ(fromData.Graphic()->ClassName(), c.kind);
    EXPECT_EQ(fromData.Width(), c.graphic->Width());
    EXPECT_EQ(data.Position(), data.Size());
  }
}

TEST_F(PictureTest, PictureNotifiesAndCopies) {
  int changes = 0;
  TPicture picture;
  picture.OnChange = [&](TObject*) { ++changes; };
  // The picture is still empty, so Bitmap() first creates a bitmap, which is a change of its own.
  // The check allows more than two notices.
  picture.Bitmap()->SetSize(3, 3);
  EXPECT_GE(changes, 2);  // the new bitmap, then its size
  TPicture copy;
  copy.Assign(&picture);
  EXPECT_EQ(copy.Width(), 3);
  // The copy must own a graphic of its own, so that changing or freeing one picture leaves the
  // other alone. Assigning nullptr empties the picture.
  EXPECT_NE(copy.Graphic(), picture.Graphic());
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Graphic(), nullptr);
}

TEST_F(PictureTest, BitmapsLoadFromTheProgramsResources) {
  TBitmap glyph;
  glyph.LoadFromResourceName("fol_fontb");  // any case
  EXPECT_FALSE(glyph.Empty());
  EXPECT_THROW(glyph.LoadFromResourceName("NO_SUCH_GLYPH"), EResNotFound);
}

// Damaged files of every kind: refused with EInvalidGraphic, nothing else.
struct CorruptCase {
  const char* name;
  // A plain function pointer, so the bytes are made while the test runs. The good files need
  // drawing, which would otherwise happen before the fixture has set up the graphics.
  std::vector<Byte> (*make)();
};

std::vector<Byte> GoodEmf() {
  TMetafile m;
  m.SetWidth(20);
  m.SetHeight(20);
  {
    TMetafileCanvas c(&m);
    // The rectangle and the stretched bitmap put real drawing records behind the header, which the
    // damage below needs.
    c.Rectangle(1, 1, 10, 10);
    auto b = WhiteBitmap(2, 2);
    c.StretchDraw({0, 0, 4, 4}, b.get());
  }
  return m.Data();
}
std::vector<Byte> GoodBmp() { return Save(*Sample()); }
// Writes four bytes in place with no range check, so the offset must leave room for them.
void Put32(std::vector<Byte>& d, std::size_t at, LongWord v) { std::memcpy(d.data() + at, &v, 4); }
LongWord Get32(const std::vector<Byte>& d, std::size_t at) {
  LongWord v;
  std::memcpy(&v, d.data() + at, 4);
  return v;
}

const CorruptCase kCorrupt[] = {
    {"empty", [] { return std::vector<Byte>{}; }},
    {"emf header cut short", [] { auto d = GoodEmf(); d.resize(60); return d; }},
    {"emf longer than its data", [] { auto d = GoodEmf(); Put32(d, 48, static_cast<LongWord>(d.size() + 100)); return d; }},
    {"emf record of size 0", [] { auto d = GoodEmf(); Put32(d, Get32(d, 4) + 4, 0); return d; }},
    {"emf record beyond the end", [] { auto d = GoodEmf(); Put32(d, Get32(d, 4) + 4, 0x7FFFFFF0); return d; }},
    {"emf header size odd", [] { auto d = GoodEmf(); Put32(d, 4, 90); return d; }},
    {"bmp cut short", [] { auto d = GoodBmp(); d.resize(30); return d; }},
    {"bmp bits missing", [] { auto d = GoodBmp(); d.erase(d.end() - 10, d.end()); return d; }},
    {"bmp of a billion pixels", [] { auto d = GoodBmp(); Put32(d, 18, 100000); Put32(d, 22, 100000); return d; }},
    {"bmp negative width", [] { auto d = GoodBmp(); Put32(d, 18, 0xFFFFFFF0); return d; }},
    {"bmp bits offset beyond", [] { auto d = GoodBmp(); Put32(d, 10, 0x7FFFFFFF); return d; }},
    {"bmp strange bit count", [] { auto d = GoodBmp(); d[28] = 7; return d; }},
    {"bmp palette beyond", [] { auto d = GoodBmp(); d[28] = 8; Put32(d, 46, 200); return d; }},
    {"ico entry beyond", [] { return std::vector<Byte>{0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 0xFF, 0xFF, 0, 0, 22, 0, 0, 0}; }},
    {"ico without images", [] { return std::vector<Byte>{0, 0, 1, 0, 5, 0}; }},
    {"wmf header only", [] { return std::vector<Byte>{1, 0, 9, 0, 0, 3, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }},
    {"wmf record of size 0", [] {
       std::vector<Byte> d{1, 0, 9, 0, 0, 3, 15, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0};
       d.insert(d.end(), {0, 0, 0, 0, 0x2D, 0x01, 0, 0, 3, 0, 0, 0, 0, 0});
       return d;
     }},
};

TEST_F(PictureTest, DamagedFilesAreRefused) {
  for (const CorruptCase& c : kCorrupt) {
    SCOPED_TRACE(c.name);
    std::vector<Byte> data = c.make();
    TBytesStream stream(data.data(), static_cast<Int64>(data.size()));
    // A new picture for each case, so nothing carries over. Any other exception type, or none,
    // fails the test under the case's name.
    TPicture picture;
    EXPECT_THROW(picture.LoadFromStream(stream), EInvalidGraphic);
  }
}

}  // namespace
}  // namespace folian::test
