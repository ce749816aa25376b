#pragma once

#include <optional>
#include <string>
#include <string_view>

// The photos the sample eBay's item pages name: small PNG images made when asked, one colour
// for each item, served at /images/NUMBER.png on any host.
namespace gavelon::sample {

inline constexpr std::string_view PhotoPathStart = "/images/";
inline constexpr std::string_view PhotoPathEnd = ".png";
inline constexpr int SamplePhotoWidth = 320;
inline constexpr int SamplePhotoHeight = 240;

// "/images/NUMBER.png".
std::string SamplePhotoPath(std::string_view number);
// The item number a photo's path names; nullopt for a path of no photo.
std::optional<std::string> NumberOfPhotoPath(std::string_view target);
// A SamplePhotoWidth × SamplePhotoHeight PNG in a colour of the number's.
std::string SamplePhotoPng(std::string_view number);

// The page with `<meta property="og:image">` naming `address` at the start of its head, as
// eBay's pages of today name their photo; the page as it is when it has no head.
std::string NamingPhoto(std::string page, std::string_view address);

}  // namespace gavelon::sample
