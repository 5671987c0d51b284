#pragma once
// Conversion between the binary component stream and its text form:
//
//   object Name: TClass          (an object without a name: "object TClass")
//     Prop = 12
//     Caption = 'Don'#39't'#233    (non-ASCII as #<code point>)
//     Values = (
//       200.000000000000000000)
//     Options = [a, b]
//     Data = {
//       0A0B0C}
//     Items = <
//       item
//         Width = 3
//       end>
//     object Child: TChild
//     end
//   end
//
// Lines end in CR LF, two blanks indent each level. Floating values use "."
// and 21 significant digits, so every extended value comes back exactly;
// converting our binary to text and back gives the same bytes.
#include "platform/rtl/stream.h"

// Reads one object ("TPF0", the object, its children) from `input` and
// writes its text to `output`; `input` is left just after the object.
// Raises EReadError for a bad stream.
void ObjectBinaryToText(TStream& input, TStream& output);
// Reads one object ("object" ... "end") from `input` and writes "TPF0" and
// the object to `output`; `input` is left at the next non-blank character
// after the object's "end" (or at its end). Raises EParserError
// "<reason> on line <n>" for bad text.
void ObjectTextToBinary(TStream& input, TStream& output);
