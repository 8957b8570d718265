#pragma once
// One pair of functions per category: encode its working copies into the image, decode
// the image back into them. Each pair mirrors the other in the same file.

#include "image/Panel06.h"

namespace kvt::image {

using Image = std::span<uint8_t, kLength>;
using ConstImage = std::span<const uint8_t, kLength>;

void encodeZones(const Zone_Class& zones, Image out);
void decodeZones(ConstImage in, Zone_Class& zones);
void encodeAreas(const Partn_Class& areas, Image out);
void decodeAreas(ConstImage in, Partn_Class& areas);
void encodeOutputs(const Output_Class& outputs, Image out);
void decodeOutputs(ConstImage in, Output_Class& outputs);
void encodeKeypads(const Kbd_Class& keypads, Image out);
void decodeKeypads(ConstImage in, Kbd_Class& keypads);
void encodeTimeZones(const TZone_Class& timeZones, Image out);
void decodeTimeZones(ConstImage in, TZone_Class& timeZones);
void encodeMisc(const Misc_Class& misc, Image out);
void decodeMisc(ConstImage in, Misc_Class& misc);
void encodeUsers(const User_Class& users, Image out);
void decodeUsers(ConstImage in, User_Class& users);
void encodeRadios(const Radio_Class& radios, Image out);
void decodeRadios(ConstImage in, Radio_Class& radios);
void encodePendants(const Pend_Class& pendants, Image out);
void decodePendants(ConstImage in, Pend_Class& pendants);
void encodeScenes(const Scene_Class& scenes, Image out);
void decodeScenes(ConstImage in, Scene_Class& scenes);
void encodeNumbers(const Numb_Class& numbers, Image out);
void decodeNumbers(ConstImage in, Numb_Class& numbers);
void encodeDialler(const Dial_Class& dialler, Image out);
void decodeDialler(ConstImage in, Dial_Class& dialler);

} // namespace kvt::image
