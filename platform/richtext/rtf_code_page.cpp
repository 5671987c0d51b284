#include "platform/richtext/rtf_code_page.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "platform/rtl/codepage.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

std::string ConverterName(int codePage) {
  if (codePage == 10000) return "MACINTOSH";
  if (codePage == 65001) return "UTF-8";
  return "CP" + std::to_string(codePage);
}

}  // namespace

int CodePageOfCharset(int charset) {
  switch (charset) {
    case 0: return kCodePageWestern;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;  // default, symbol and OEM sets follow the document
  }
}

class TCodePageDecoder::TConverter {
 public:
  explicit TConverter(iconv_t handle) : handle_(handle) {}
  ~TConverter() { iconv_close(handle_); }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  std::u16string Decode(const std::string& bytes) {
    std::u16string result;
    std::vector<char16_t> buffer(bytes.size() * 2 + 4);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
      char* out = reinterpret_cast<char*>(buffer.data());
      size_t outLeft = buffer.size() * sizeof(char16_t);
      size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
      int error = done == static_cast<size_t>(-1) ? errno : 0;
      result.append(buffer.data(), (buffer.size() * sizeof(char16_t) - outLeft) / sizeof(char16_t));
      if (error == EILSEQ) {
        result.push_back(kReplacement);
        ++in;
        --inLeft;
      } else if (error == EINVAL) {  // a character cut off at the end
        result.push_back(kReplacement);
        inLeft = 0;
      } else if (error != 0 && error != E2BIG) {
        break;
      }
    }
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // back to the initial shift state
    return result;
  }

 private:
  iconv_t handle_;
};

TCodePageDecoder::TCodePageDecoder(int codePage) : codePage_(codePage) {
  if (codePage == kCodePageWestern) return;
  iconv_t handle = iconv_open("UTF-16LE", ConverterName(codePage).c_str());
  if (handle == reinterpret_cast<iconv_t>(-1))
    codePage_ = kCodePageWestern;  // an unknown code page reads as Western rather than not at all
  else
    converter_ = std::make_unique<TConverter>(handle);
}

TCodePageDecoder::~TCodePageDecoder() = default;

std::u16string TCodePageDecoder::Decode(const std::string& bytes) {
  if (converter_) return converter_->Decode(bytes);
  return Utf8ToUtf16(Cp1252ToUtf8(bytes));
}

TCodePageDecoder& TCodePageDecoders::For(int codePage) {
  // A hostile file may name a new code page for every font; past a handful
  // the rest read as Western instead of opening a converter each.
  constexpr size_t kMaxDecoders = 16;
  if (decoders_.size() >= kMaxDecoders && !decoders_.count(codePage)) codePage = kCodePageWestern;
  auto& decoder = decoders_[codePage];
  if (!decoder) decoder = std::make_unique<TCodePageDecoder>(codePage);
  return *decoder;
}
