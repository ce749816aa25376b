#pragma once

#include <string>
#include <vector>

namespace gavelon::inspect {

// Each command takes the words after its name and returns the exit status.
using CommandWords = std::vector<std::string>;

// date TEXT PATTERN [--site INDEX]: the instant ParseDateTime reads, in UTC seconds and as local
// time; a text that names no zone is read with the site's (the United States' by default).
int RunDate(const CommandWords& words);
// price TEXT: SplitPrice's currency and amount, and the amount read as a number.
int RunPrice(const CommandWords& words);
// page FILE [--site INDEX] [--item NUMBER] [--site-page FILE2]: what an item refresh reads.
int RunPage(const CommandWords& words);
// search WORDS [--site INDEX] [--max-price P] [--ending-within HOURS] [--all] [--api]: one
// search from eBay's search result page through the environment's proxy, or from the Browse
// API with the keys from the environment; the matches as JSON.
int RunSearch(const CommandWords& words);
// search-page FILE [--site INDEX] [--read-at ISO]: the matches the search page reader takes, as
// a JSON array; status 1 when the page cannot be read as a search result page.
int RunSearchPage(const CommandWords& words);
// sold WORDS [--site INDEX] [--auctions] [--page FILE]: what the sold listings of the site's
// sold-items search went for, from eBay's page through the environment's proxy or from a saved
// page: {"sold", "notSold", "otherCurrency", "currency", "median", "q1", "q3", "min", "max",
// "withShipping": {"count", "median", ...}, "from", "to", "matches"}; status 1 when the page
// cannot be had or read.
int RunSold(const CommandWords& words);
// db FOLDER: the preferences and the watch list after the database start-up on FOLDER.
int RunDb(const CommandWords& words);
// history FOLDER NUMBER: the item's stored history, oldest first.
int RunHistory(const CommandWords& words);
// export FOLDER [--format csv|json]: the list as File > Export writes it.
int RunExport(const CommandWords& words);
// import FOLDER FILE: File > Import into the database; prints what it added.
int RunImport(const CommandWords& words);
// get URL [--out FILE]: what GetPage returns for the address.
int RunGet(const CommandWords& words);
// refresh NUMBER [--site INDEX] [--api]: RefreshItem through the environment's proxy, or the
// Browse API with the keys from the environment, and its result with its source.
int RunRefresh(const CommandWords& words);
// budget: eBay's figures for the day's Browse API calls, with the keys from the environment.
int RunBudget(const CommandWords& words);
// clock: one eBay clock synchronisation; the clock's time and the hour offset it found.
int RunClock(const CommandWords& words);

// notify --test (--ntfy URL [--token-env VAR] | --email smtp://HOST:PORT --to ADDRESS
// [--from ADDRESS] [--user USER] [--starttls] | --webhook URL | --apprise URL): one test alert
// on the channel, the password from GAVELON_SMTP_PASSWORD; {"sent", "channel", "answer"}, and
// status 0 only when it was sent.
int RunNotify(const CommandWords& words);

}  // namespace gavelon::inspect
