#pragma once

namespace morvex {

class Article;

/// What the help's topic pages say. Most figures come from the game's constants and tables. The service's prices and
/// odds, the album's limits and the worked example of a chain's score are written out in the text table.
namespace topic {

void rules(Article& page);
void skills(Article& page);
void promotion(Article& page);
void coins(Article& page);
void lives(Article& page);
void rankings(Article& page);
void gacha(Article& page);
void collection(Article& page);
void events(Article& page);
void bonus(Article& page);

void credits(Article& page);
void rights(Article& page);
void terms(Article& page);
void policy(Article& page);
void settlement(Article& page);
void commercial(Article& page);

} // namespace topic
} // namespace morvex
