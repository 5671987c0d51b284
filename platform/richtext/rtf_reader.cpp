/*
 * Turns RTF bytes into paragraphs in one pass: each token goes to a handler, and a stack with one
 * state per open group gives formatting its scope. Text bytes gather undecoded in a buffer, are
 * decoded in the code page of the font in force, and then go to body runs, fallback runs, a font
 * name or the colour table, as the group's destination says. The buffer therefore has to be
 * emptied before a word or brace changes the state. Fonts, colours and lists are looked up at the
 * moment of use, so their tables have to come before the text that refers to them.
 */
#include "platform/richtext/rtf_reader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "platform/richtext/rich_text_unicode.h"
#include "platform/richtext/rtf_code_page.h"
#include "platform/richtext/rtf_control_words.h"
#include "platform/richtext/rtf_tokenizer.h"

namespace {

using namespace folian::richtext;

// Where the text of a group goes.
enum TDestination {
  dBody,
  dFontTable,
  dColorTable,
  dSkip,
  dFallbackText,  // \pntext and \listtext: the number or bullet for readers without lists
  dBulletInfo,    // \pn
  dListTable,
  dListOverrides,
};

// Caps the font, colour, list and override tables alike, so that a file cannot grow them without
// end.
constexpr int kMaxTableEntries = 4096;
constexpr std::size_t kMaxFontNameLength = 256;
constexpr int kMaxIndent = 1'000'000;  // twips; far beyond any page
constexpr int kBulletListFormat = 23;  // \levelnfc of a bulleted level

std::string CleanText(std::u16string_view units) { return Utf16ToUtf8(StorableText(units)); }

// What a brace saves and restores: opening a group copies the top state and closing it drops the
// copy, so changes to a group's own state end with the group.
struct TGroupState {
  TRichTextCharFormat Chars;  // Name is taken from the font table when text is added
  int Font = -1;              // -1: the \deff font
  TRichTextParaFormat Para;
  int Uc = 1;
  TDestination Destination = dBody;
};

struct TFontEntry {
  std::string Name;
  int Charset = 0;
};

struct TPendingRun {
  std::u16string Text;
  TRichTextCharFormat Format;
};

class TRtfReader {
 public:
  TRtfReader(std::string_view bytes, const TRichTextCharFormat& plain, const TRtfReadLimits& limits)
      : tokenizer_(bytes), plain_(plain), limits_(limits) {
    // An entry below the document's own group: the stack is never empty, so State() works even on
    // input without a single brace.
    TGroupState outside;
    outside.Chars = plain;
    stack_.push_back(outside);
  }

  TRichTextContent Read() {
    while (!stopped_) {
      TRtfToken token = tokenizer_.Next();
      switch (token.Kind) {
        case TRtfToken::tkEnd: stopped_ = true; break;
        case TRtfToken::tkGroupOpen: OpenGroup(); break;
        case TRtfToken::tkGroupClose: CloseGroup(); break;
        case TRtfToken::tkWord: OnWord(token); break;
        case TRtfToken::tkSymbol: OnSymbol(token.Symbol); break;
        // A hex byte takes the same path as plain text, so the two halves of a double-byte
        // character such as \'83\'41 meet in the buffer and are decoded together.
        case TRtfToken::tkHexByte: OnBytes(std::string_view(reinterpret_cast<const char*>(&token.Byte), 1)); break;
        case TRtfToken::tkText: OnBytes(token.Word); break;
      }
    }
    // Input that ends or is stopped before the closing brace still has an open paragraph here;
    // after a normal end this call does nothing.
    FinishDocument();
    if (content_.empty()) content_.push_back(TRichTextParagraph{{}, {}, plain_});
    NormaliseRichTextContent(content_);
    return std::move(content_);
  }

 private:
  TGroupState& State() { return stack_.back(); }
  bool InDocument() const { return stack_.size() >= 2 && !finished_; }
  bool Ignoring() { return overflow_ > 0 || !InDocument() || State().Destination == dSkip; }

  void OpenGroup() {
    Flush();
    // Substitute text ends at a brace, so a count left over must not eat text beyond it.
    ucSkip_ = 0;
    starred_ = false;
    // The stack holds one entry more than there are open groups: with MaxDepth 128 the 128th
    // nested group is still read and the 129th is only counted. The count lets CloseGroup pair the
    // braces and come back to the right level.
    if (overflow_ > 0 || static_cast<int>(stack_.size()) > limits_.MaxDepth) {
      ++overflow_;
      return;
    }
    if (++groups_ > limits_.MaxGroups) {
      stopped_ = true;
      return;
    }
    stack_.push_back(stack_.back());
  }

  void CloseGroup() {
    Flush();
    ucSkip_ = 0;
    starred_ = false;
    if (overflow_ > 0) {
      --overflow_;
      return;
    }
    if (stack_.size() <= 1) return;  // a stray brace before the document
    // The document's state stays on the stack, because the last paragraph takes its format from
    // it.
    if (stack_.size() == 2) {        // the end of the document
      FinishDocument();
      stopped_ = true;
      return;
    }
    if (State().Destination == dFontTable) CommitFontName();
    stack_.pop_back();
  }

  void OnSymbol(char symbol) {
    if (ucSkip_ > 0) {
      --ucSkip_;
      return;
    }
    if (symbol == '*') {
      starred_ = true;
      return;
    }
    starred_ = false;
    switch (symbol) {
      case '\\': case '{': case '}': OnBytes(std::string_view(&symbol, 1)); return;
      case '~': AppendCharacter(0x00A0); return;
      case '_': AppendCharacter(0x2011); return;
      case '\n': if (!Ignoring()) EndParagraphWord(); return;
      default: return;  // \- (optional hyphen), \| and the rest show nothing
    }
  }

  void OnBytes(std::string_view bytes) {
    starred_ = false;
    if (ucSkip_ > 0) {
      std::size_t skip = std::min<std::size_t>(ucSkip_, bytes.size());
      ucSkip_ -= static_cast<int>(skip);
      bytes.remove_prefix(skip);
    }
    if (bytes.empty() || Ignoring()) return;
    switch (State().Destination) {
      case dBody: case dFallbackText: case dFontTable: case dColorTable: pending_.append(bytes); return;
      default: return;
    }
  }

  void OnWord(const TRtfToken& token) {
    const TWordInfo& info = LookUpRtfWord(token.Word);
    // Comes before the skip tests: the data may hold braces and backslashes, so the tokenizer has
    // to step over it even inside an ignored group.
    if (token.Word == "bin") {  // binary data: never read as rich text
      if (!tokenizer_.SkipBinary(token.HasParam ? token.Param : 0)) stopped_ = true;
      if (ucSkip_ > 0) --ucSkip_;
      return;
    }
    if (ucSkip_ > 0) {
      --ucSkip_;
      return;
    }
    bool starred = starred_;
    starred_ = false;
    if (Ignoring()) return;
    Flush();
    // Tested before the star, so a known destination is entered with or without \*.
    if (IsDestination(info.Word)) {
      EnterDestination(info.Word);
      return;
    }
    // The depth test keeps a starred word in the document's own group from silencing the whole
    // document.
    if (starred && stack_.size() > 2) {  // an optional destination this reader does not know
      State().Destination = dSkip;
      return;
    }
    // A word without a number counts as 1 where a value is wanted and as on for a switch: \b and
    // \b1 turn bold on, \b0 turns it off.
    int param = token.HasParam ? token.Param : 1;
    bool on = !token.HasParam || token.Param != 0;
    switch (State().Destination) {
      case dFontTable: return OnFontTableWord(info.Word, param);
      case dColorTable: return OnColorTableWord(info.Word, param);
      case dListTable: return OnListTableWord(info.Word, param);
      case dListOverrides: return OnListOverrideWord(info.Word, param);
      case dBulletInfo:
        if (info.Word == wPnLevelBullet) stack_[bulletOwner_].Para.Numbering = nsBullet;
        return;
      case dBody: case dFallbackText: break;
      case dSkip: return;
    }
    TGroupState& s = State();
    switch (info.Word) {
      case wAnsi: codePage_ = kCodePageWestern; break;
      case wMac: codePage_ = 10000; break;
      case wPc: codePage_ = 437; break;
      case wPca: codePage_ = 850; break;
      case wAnsiCpg: if (param > 0 && param < 65536) codePage_ = param; break;
      case wDeff: defaultFont_ = param; break;
      case wUc: s.Uc = std::clamp(param, 0, 8); break;
      case wU:
        // Units above 32767 are commonly written as negative numbers, and the cast to 16 bits
        // brings them back: -10179 becomes 55357, or 0xD83D, the first half of a surrogate pair.
        AppendCharacter(static_cast<char16_t>(static_cast<std::uint16_t>(param)));
        ucSkip_ = s.Uc;
        break;
      case wPlain: s.Chars = plain_; s.Font = -1; break;
      case wFont: s.Font = param; break;
      case wBold: s.Chars.Bold = on; break;
      case wItalic: s.Chars.Italic = on; break;
      case wUnderline: s.Chars.Underline = on; break;
      case wUnderlineNone: s.Chars.Underline = false; break;
      case wStrike: s.Chars.StrikeOut = on; break;
      // The parameter is in half points, so \fs25 is 12.5 points. Values outside 2 to 3276 (1 to
      // 1638 points) give the plain size.
      case wFontSize: s.Chars.Size = param >= 2 && param <= 3276 ? param / 2.0 : plain_.Size; break;
      case wColor: s.Chars.Color = ColorAt(param).value_or(kRichTextAutoColor); break;
      case wBackColor:
        // Index 0 means no background, whatever the colour table holds in its first entry.
        s.Chars.BackColor = param == 0 ? kRichTextNoBackground : ColorAt(param).value_or(kRichTextNoBackground);
        break;
      case wPar: EndParagraphWord(); break;
      case wLine: AppendCharacter(0x2028); break;
      case wTab: AppendCharacter('\t'); break;
      case wCharacter: AppendCharacter(info.Character); break;
      case wPard: s.Para = TRichTextParaFormat{}; break;
      case wLeft: s.Para.Alignment = raLeft; break;
      case wCenter: s.Para.Alignment = raCenter; break;
      case wRight: s.Para.Alignment = raRight; break;
      case wJustify: s.Para.Alignment = raJustify; break;
      case wLeftIndent: s.Para.LeftIndent = std::clamp(param, -kMaxIndent, kMaxIndent); break;
      case wRightIndent: s.Para.RightIndent = std::clamp(param, -kMaxIndent, kMaxIndent); break;
      case wFirstIndent: s.Para.FirstIndent = std::clamp(param, -kMaxIndent, kMaxIndent); break;
      case wLs: s.Para.Numbering = ListIsBulleted(param) ? nsBullet : nsNone; break;
      default: break;  // words this reader has no use for are ignored, their group's text is kept
    }
  }

  static bool IsDestination(TWord word) {
    switch (word) {
      case wFontTable: case wColorTable: case wListTable: case wListOverrideTable: case wSkipDestination:
      case wPn: case wPnText: return true;
      default: return false;
    }
  }

  void EnterDestination(TWord word) {
    // A destination word outside a group of its own would swallow the rest
    // of the document; such a word is ignored instead.
    if (stack_.size() <= 2) return;
    TDestination& destination = State().Destination;
    switch (word) {
      case wFontTable: destination = dFontTable; break;
      case wColorTable: destination = dColorTable; break;
      case wListTable: destination = dListTable; break;
      case wListOverrideTable: destination = dListOverrides; break;
      case wPn:
        destination = dBulletInfo;
        // The bullet belongs to the group around \pn; set in the \pn group itself, it would be
        // lost at the closing brace. With three entries on the stack the owner is index 1.
        bulletOwner_ = stack_.size() - 2;
        break;
      case wPnText:
        // Only the first fallback group of a paragraph is kept.
        destination = fallbackGroups_++ == 0 ? dFallbackText : dSkip;
        break;
      default: destination = dSkip; break;
    }
  }

  void OnFontTableWord(TWord word, int param) {
    if (word == wFont) {
      // One entry may follow another without a semicolon or brace between them, so the earlier
      // name is stored before the entry changes.
      CommitFontName();
      fontEntry_ = -1;
      if (fonts_.size() < kMaxTableEntries || fonts_.count(param)) {
        fontEntry_ = param;
        fonts_[param] = TFontEntry{};
      }
    } else if (word == wFontCharset && fontEntry_ >= 0) {
      // Takes effect on the name bytes that follow, since CurrentCodePage looks at the entry being
      // defined.
      fonts_[fontEntry_].Charset = param;
    } else if (word == wU) {
      AppendCharacter(static_cast<char16_t>(static_cast<std::uint16_t>(param)));
      ucSkip_ = State().Uc;
    }
  }

  void OnColorTableWord(TWord word, int param) {
    int value = std::clamp(param, 0, 255);
    if (word == wRed) red_ = value;
    if (word == wGreen) green_ = value;
    if (word == wBlue) blue_ = value;
    if (word == wRed || word == wGreen || word == wBlue) colorGiven_ = true;
  }

  void OnListTableWord(TWord word, int param) {
    // The list's number comes after its levels, so the first level's format waits in
    // listFirstFormat_ until \listid; -1 there means that no format was given.
    if (word == wList) {
      listFirstFormat_ = -1;
      listLevels_ = 0;
    } else if (word == wListLevel) {
      ++listLevels_;
    } else if (word == wLevelNfc && listLevels_ == 1) {
      listFirstFormat_ = param;
    } else if (word == wListId && listFormats_.size() < kMaxTableEntries) {
      listFormats_[param] = listFirstFormat_;
    }
  }

  void OnListOverrideWord(TWord word, int param) {
    if (word == wListOverride) overrideList_ = 0;
    if (word == wListId) overrideList_ = param;
    // Stores the list number seen last, so \ls has to follow the \listid of its override.
    if (word == wLs && overrides_.size() < kMaxTableEntries) overrides_[param] = overrideList_;
  }

  // A list that the list tables do not describe reads as bulleted: that is
  // the only list kind the document keeps.
  bool ListIsBulleted(int ls) const {
    // Two lookups: \ls2 may lead to list 7, and list 7 to format 23, which is a bullet, or to
    // format 0, which is not.
    auto override = overrides_.find(ls);
    if (override == overrides_.end()) return true;
    auto list = listFormats_.find(override->second);
    return list == listFormats_.end() || list->second == kBulletListFormat || list->second < 0;
  }

  std::optional<std::int32_t> ColorAt(int index) const {
    if (index < 0 || index >= static_cast<int>(colors_.size())) return std::nullopt;
    return colors_[index];
  }

  const TFontEntry* FontEntry(int index) const {
    // A negative index goes straight to the default font, and a number missing from the table
    // falls back to it. With no default entry either the result is null, and callers use the plain
    // name or the document's code page.
    auto found = fonts_.find(index < 0 ? defaultFont_ : index);
    if (found == fonts_.end() && index >= 0) found = fonts_.find(defaultFont_);
    return found == fonts_.end() ? nullptr : &found->second;
  }

  TRichTextCharFormat CurrentFormat() {
    TRichTextCharFormat format = State().Chars;
    const TFontEntry* font = FontEntry(State().Font);
    format.Name = font && !font->Name.empty() ? font->Name : plain_.Name;
    return format;
  }

  int CurrentCodePage() {
    const TFontEntry* font = nullptr;
    if (State().Destination == dFontTable) {
      auto found = fonts_.find(fontEntry_);
      if (found != fonts_.end()) font = &found->second;
    } else {
      font = FontEntry(State().Font);
    }
    // Charset 204 gives 1251, for example, while the symbol set 2 gives 0 and leaves the choice to
    // the document's code page.
    int fromCharset = font ? CodePageOfCharset(font->Charset) : 0;
    return fromCharset ? fromCharset : codePage_;
  }

  // Decodes the bytes gathered since the last control word.
  void Flush() {
    if (pending_.empty()) return;
    std::string bytes;
    bytes.swap(pending_);
    AppendUnits(decoders_.For(CurrentCodePage()).Decode(bytes));
  }

  void AppendCharacter(char16_t unit) {
    if (Ignoring()) return;
    // Waiting bytes stand before this character in the text, so they have to be added first.
    Flush();
    AppendUnits(std::u16string_view(&unit, 1));
  }

  void AppendUnits(std::u16string_view units) {
    switch (State().Destination) {
      case dFontTable:
        for (char16_t unit : units) {
          if (unit == ';')
            CommitFontName();
          else if (fontName_.size() < kMaxFontNameLength)
            fontName_.push_back(unit);
        }
        return;
      case dColorTable:
        // Only semicolons matter here, each ending an entry. In ";\red255;" the first one is
        // flushed before \red is handled, so entry 0 stays without a colour and entry 1 is red.
        for (char16_t unit : units)
          if (unit == ';') CommitColor();
        return;
      case dBody: return AppendText(runs_, units);
      case dFallbackText: return AppendText(fallback_, units);
      default: return;
    }
  }

  void AppendText(std::vector<TPendingRun>& runs, std::u16string_view units) {
    // With a limit of 10 and 8 units held, 5 more are cut to 2 and reading stops. The total never
    // passes the limit, so the subtraction cannot wrap around. Body and fallback text share the
    // count.
    if (textUnits_ + units.size() > limits_.MaxTextUnits) {
      units = units.substr(0, limits_.MaxTextUnits - textUnits_);
      stopped_ = true;
    }
    textUnits_ += units.size();
    if (units.empty()) return;
    TRichTextCharFormat format = CurrentFormat();
    // Text joins the last run when the formats are equal, so control words that change nothing do
    // not split it.
    if (runs.empty() || !(runs.back().Format == format)) runs.push_back(TPendingRun{{}, std::move(format)});
    runs.back().Text.append(units);
  }

  void CommitFontName() {
    // A name is stored at its semicolon and this runs again at the group's brace; the test for an
    // empty name keeps that second call from erasing it.
    if (fontEntry_ < 0 || fontName_.empty()) return;
    // Tabs and line breaks have no place in a name (the font table cannot
    // write them back).
    std::erase_if(fontName_, [](char16_t c) { return c == '\t' || c == 0x2028; });
    std::string name = CleanText(fontName_);
    fontName_.clear();
    auto first = name.find_first_not_of(' ');
    auto last = name.find_last_not_of(' ');
    fonts_[fontEntry_].Name = first == std::string::npos ? "" : name.substr(first, last - first + 1);
  }

  void CommitColor() {
    if (colors_.size() < kMaxTableEntries) {
      // Red sits in the lowest byte: 255, 128, 0 gives 33023. An entry without components still
      // takes a place, because \cf counts entries by position.
      if (colorGiven_)
        colors_.push_back(red_ | (green_ << 8) | (blue_ << 16));
      else
        colors_.push_back(std::nullopt);
    }
    red_ = green_ = blue_ = 0;
    colorGiven_ = false;
  }

  void EndParagraphWord() {
    if (State().Destination == dBody) EndParagraph();
  }

  void EndParagraph() {
    Flush();
    TRichTextParagraph paragraph;
    // The paragraph takes the settings in force at its end, not those at its start.
    paragraph.Format = State().Para;
    paragraph.MarkFormat = CurrentFormat();
    // A bullet is already recorded in Numbering, so its fallback text would show it twice. Other
    // numbering is not kept, and there the number goes in front as ordinary text.
    if (paragraph.Format.Numbering != nsBullet)
      runs_.insert(runs_.begin(), fallback_.begin(), fallback_.end());
    for (const auto& run : runs_) paragraph.Runs.push_back(TRichTextRun{CleanText(run.Text), run.Format});
    content_.push_back(std::move(paragraph));
    runs_.clear();
    fallback_.clear();
    fallbackGroups_ = 0;
    paragraphEnded_ = true;
  }

  // A last \par just before the end closes the last paragraph; it does not
  // open an empty one.
  void FinishDocument() {
    if (finished_) return;
    if (stack_.size() >= 2) {
      while (State().Destination != dBody && stack_.size() > 2) stack_.pop_back();
      Flush();
      // Until a first paragraph has ended, even an empty document gets one here.
      if (State().Destination == dBody && (!runs_.empty() || !fallback_.empty() || !paragraphEnded_))
        EndParagraph();
    }
    finished_ = true;
  }

  TRtfTokenizer tokenizer_;
  TRichTextCharFormat plain_;
  TRtfReadLimits limits_;
  std::vector<TGroupState> stack_;
  int overflow_ = 0;  // groups deeper than the limit, skipped whole
  std::size_t groups_ = 0;
  std::size_t textUnits_ = 0;
  // Ends the token loop in Read, whereas finished_ says that the last paragraph has been dealt
  // with and further text is ignored.
  bool stopped_ = false;
  bool finished_ = false;
  bool starred_ = false;
  int ucSkip_ = 0;

  int codePage_ = kCodePageWestern;
  TCodePageDecoders decoders_;
  std::string pending_;

  int defaultFont_ = 0;
  std::map<int, TFontEntry> fonts_;
  // The font table entry being defined, or -1 when there is none.
  int fontEntry_ = -1;
  std::u16string fontName_;

  std::vector<std::optional<std::int32_t>> colors_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorGiven_ = false;

  std::map<int, int> listFormats_;  // \listid -> \levelnfc of its first level
  int listFirstFormat_ = -1;
  int listLevels_ = 0;
  std::map<int, int> overrides_;  // \ls -> \listid
  int overrideList_ = 0;
  std::size_t bulletOwner_ = 0;

  std::vector<TPendingRun> runs_;
  std::vector<TPendingRun> fallback_;
  int fallbackGroups_ = 0;
  bool paragraphEnded_ = false;
  TRichTextContent content_;
};

}  // namespace

bool IsRichText(std::string_view bytes) {
  // Blank or empty input has to be caught first, since substr throws when its start lies past the
  // end.
  auto start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes.substr(start, 5) == "{\\rtf";
}

TRichTextContent ReadRichText(std::string_view bytes, const TRichTextCharFormat& plain,
                              const TRtfReadLimits& limits) {
  // A reader serves one call only, as Read moves its content out.
  return TRtfReader(bytes, plain, limits).Read();
}
