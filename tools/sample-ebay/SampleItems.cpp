/*
 * Holds the fixed table of items and the two questions asked of it: which entry has a number, and
 * when an entry ends. The table is constant and lives as long as the program, so the spans and
 * pointers handed out stay valid and nobody frees them. End times are kept as distances from the
 * server's start and become instants only in ItemEndTime. Entries without names are there for the
 * way they are served; an empty name also keeps them out of search results.
 */
#include "SampleItems.h"

#include <algorithm>

#include "WallClock.h"

namespace gavelon::sample {

namespace {

// Units in seconds, as endsAfter counts them. An hour is 3600 and a day 86400, so 2 * Days + 3 *
// Hours is 183600.
constexpr std::int64_t Minutes = 60;
constexpr std::int64_t Hours = 60 * Minutes;
constexpr std::int64_t Days = 24 * Hours;

// Names in English, German, Dutch, French and Spanish.
constexpr SampleItem Items[] = {
    {.number = "200000000001",
     .names = {"Brass Lamp", "Messinglampe", "Koperen lamp", "Lampe en laiton",
               "L\u00e1mpara de lat\u00f3n"},
     .endsAfter = 2 * Days + 3 * Hours,
     .bidCents = 4550,
     .bids = 12,
     .reserve = Reserve::Met,
     .shippingCents = 850,
     .seller = "brass_collector",
     .feedbackScore = "1523",
     .feedbackPercent = "99.8",
     .payPalRequired = true},
    {.number = "200000000002",
     .names = {"Pocket Watch", "Taschenuhr", "Zakhorloge", "Montre de poche", "Reloj de bolsillo"},
     .layout = Layout::Current,
     .endsAfter = 1 * Days + 2 * Hours,
     .bidCents = 12000,
     .buyItNowCents = 25000,
     .bids = 5,
     .quantity = 1,
     .shippingCents = 0,
     .seller = "time%40keeper.example",
     .feedbackScore = "88",
     .feedbackPercent = "100"},
    {.number = "200000000003",
     .names = {"Oil Painting", "\u00d6lgem\u00e4lde", "Olieverfschilderij",
               "Peinture \u00e0 l'huile", "Pintura al \u00f3leo"},
     .endsAfter = 5 * Hours,
     .bidCents = 25000,
     .bids = 3,
     .reserve = Reserve::NotMet,
     .shippingCents = 2000,
     .seller = "gallery_north",
     .feedbackScore = "410",
     .feedbackPercent = "98.9"},
    {.number = "200000000004",
     .names = {"Silver Spoons (Set of 6)", "Silberl\u00f6ffel (6 St\u00fcck)",
               "Zilveren lepels (set van 6)", "Cuill\u00e8res en argent (lot de 6)",
               "Cucharas de plata (juego de 6)"},
     .endsAfter = 9 * Days,
     .buyItNowCents = 2999,
     .purchases = true,
     .quantity = 10,
     .shippingCents = 0,
     .seller = "cutlery_corner",
     .feedbackScore = "20711",
     .feedbackPercent = "99.5",
     .payPalRequired = true},
    {.number = "200000000005",
     .names = {"Tin Robot", "Blechroboter", "Blikken robot", "Robot en fer-blanc",
               "Robot de hojalata"},
     .endsAfter = 6 * Minutes,
     .bidCents = 1800,
     .bids = 7,
     .shippingCents = 450,
     .seller = "toybox",
     .feedbackScore = "57",
     .feedbackPercent = "100"},
    {.number = "200000000006",
     .names = {"Time Capsule", "Zeitkapsel", "Tijdcapsule", "Capsule temporelle",
               "C\u00e1psula del tiempo"},
     .layout = Layout::Current,
     .endsIn2037 = true,
     .bidCents = 100,
     .bids = 1,
     .shippingCents = 1500,
     .seller = "far_future",
     .feedbackScore = "3",
     .feedbackPercent = "100"},
    {.number = "200000000007",
     .names = {"Grandfather Clock", "Standuhr", "Staande klok", "Horloge comtoise", "Reloj de pie"},
     .serving = Serving::Slow,
     .endsAfter = 3 * Days,
     .bidCents = 60000,
     .bids = 9,
     .shippingCents = 9900,
     .seller = "slow_movers",
     .feedbackScore = "240",
     .feedbackPercent = "97.1"},
    {.number = "200000000008",
     .names = {"Vintage Camera", "Alte Kamera", "Oude camera", "Appareil photo ancien",
               "C\u00e1mara antigua"},
     .layout = Layout::Current,
     .serving = Serving::Gzip,
     .endsAfter = 4 * Days,
     .bidCents = 7525,
     .bids = 4,
     .shippingCents = 600,
     .seller = "shutterbug",
     .feedbackScore = "912",
     .feedbackPercent = "99.9"},
    {.number = "200000000009", .serving = Serving::NotFound},
    {.number = "200000000010", .serving = Serving::Invalid},
    {.number = "200000000011", .layout = Layout::Current, .serving = Serving::Removed},
    {.number = "200000000012",
     .names = {"Copper Kettle", "Kupferkessel", "Koperen ketel", "Bouilloire en cuivre",
               "Hervidor de cobre"},
     .serving = Serving::ClosedMidBody,
     .endsAfter = 3 * Days,
     .bidCents = 1500,
     .bids = 2,
     .seller = "cut_short"},
    {.number = "200000000013",
     .names = {"Tin Soldier", "Zinnsoldat", "Tinnen soldaatje", "Soldat de plomb",
               "Soldadito de plomo"},
     .serving = Serving::ShortBody,
     .endsAfter = 3 * Days,
     .bidCents = 700,
     .bids = 1,
     .seller = "long_promises"},
    {.number = "200000000014", .serving = Serving::RedirectLoop},
    {.number = "200000000015", .serving = Serving::NeverAnswers},
    {.number = "200000000016", .serving = Serving::Huge},
    {.number = "200000000017", .serving = Serving::GzipBomb},
    {.number = "200000000018",
     // 0xFF never occurs in UTF-8, and 0xC3 must be followed by a continuation byte.
     .names = {"Broken \xFF Vase \xC3(", "Kaputte \xFF Vase", "Kapotte \xFF vaas",
               "Vase \xFF cass\xC3", "Jarr\xC3n \xFF roto"},
     .serving = Serving::InvalidUtf8,
     .endsAfter = 2 * Days,
     .bidCents = 999,
     .bids = 3,
     .seller = "odd_bytes",
     .feedbackScore = "5",
     .feedbackPercent = "100"},
    {.number = "200000000019", .serving = Serving::BinaryNoise},
    {.number = "200000000020", .serving = Serving::HugeUnannounced},
};

}  // namespace

// A view of the table itself, not a copy, in the order written above. That order matters to
// FindSampleMatches, whose stable sort keeps it for items that end at the same moment.
std::span<const SampleItem> SampleItems() {
    return Items;
}

// Compares the number as text, so a space or an extra leading zero makes it unknown. Gives nullptr
// for an unknown or empty number, which callers must test before use. The pointer leads into the
// constant table; for facts that change with time, pass the item on to SampleMoments::FactsNow.
const SampleItem* FindSampleItem(std::string_view number) {
    // Walks the entries from the front, so if a number were ever entered twice, the first entry
    // would win and the second could not be reached by number.
    const auto* it = std::find_if(std::begin(Items), std::end(Items),
                                  [&](const SampleItem& item) { return item.number == number; });
    return it == std::end(Items) ? nullptr : it;
}

// Depends on the start time and not on the present time, so an item's end does not move while the
// server runs. With a start at 1000, the Tin Robot's 6 minutes end it at 1360. An entry that sets
// no endsAfter ends at the very start.
std::int64_t ItemEndTime(const SampleItem& item, std::int64_t startTime) {
    if (item.endsIn2037) {
        // A fixed date at noon, whatever the start time; endsAfter is ignored for such an item.
        // FindSampleMatches leaves these items out of search results.
        return LocalSeconds(2037, 6, 30, 12, 0, 0);
    }
    return startTime + item.endsAfter;
}

}  // namespace gavelon::sample
