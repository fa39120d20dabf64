#pragma once

namespace morvex {

class Object;

/// The tile template and the scene "Gacha" and, for developers, "TestScene2".
void defineCollection();

// Windows of the home canvas. The album goes over the gacha, which opens it when the folder is full.
void addPhotoGacha(Object& canvas);
void addAlbum(Object& canvas);
/// The five slots' pictures in a row, 540 by 110.
void addSlotPictures(Object& place);

} // namespace morvex
