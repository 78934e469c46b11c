// The network library, loaded when it is first needed rather than with the program: it and the libraries it brings
// make up a large share of what the system loads before the game's first line runs.
#pragma once

#include <curl/curl.h>

namespace host::curl {

/// What the game calls of the library.
struct Library {
  decltype(&::curl_global_init) global_init;
  decltype(&::curl_easy_init) easy_init;
  decltype(&::curl_easy_reset) easy_reset;
  decltype(&::curl_easy_setopt) easy_setopt;
  decltype(&::curl_easy_perform) easy_perform;
  decltype(&::curl_easy_getinfo) easy_getinfo;
  decltype(&::curl_easy_strerror) easy_strerror;
  decltype(&::curl_easy_cleanup) easy_cleanup;
  decltype(&::curl_slist_append) slist_append;
  decltype(&::curl_slist_free_all) slist_free_all;
};

/// Begins loading it on a thread of its own, once. Loading holds the system's loader, so begin it once the graphics
/// driver is in, as that is what the first picture waits for.
void LoadAhead();

/// Waits for the loading, begun here if it was not yet, and initialises the library once. Throws where it is missing.
const Library& Get();

}  // namespace host::curl
