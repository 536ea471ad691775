#pragma once

// The entry points of orvex_gorm.framework, which reads the installed-product database; see
// docs/installed-products.md. It has two stores of named groups of keys and values: the domain
// store (hbl) and the collection store of product payloads (gorm).
//
// A session shows the files as they were when it last listed names. Lists end with a null entry. A
// text or list belongs to the session, and lasts until the session next lists names. Use a session
// on one thread at a time.

#include <cstdint>

enum ProductStatus : int32_t {
  kProductOk = 0,
  kProductUnavailable = 1,
  kProductNotFound = 2,
  kProductNothingToList = 8,
  kProductNoSession = 9,
};

struct ProductSession;
using ProductList = const char* const*;

extern "C" {

ProductStatus hblOpenSessionNoCreate(ProductSession** session);
ProductStatus hblCloseSession(ProductSession* session);
ProductStatus hblGetDomainDataSubdomains(ProductSession* session, uint32_t domain,
                                         ProductList* names);
ProductStatus hblGetDomainDataKeys(ProductSession* session, uint32_t domain, const char* name,
                                   ProductList* keys);
ProductStatus hblGetDomainData(ProductSession* session, uint32_t domain, const char* name,
                               const char* key, const char** value);

// There is one collection, whatever it is called: the payloads of number 0.
ProductStatus gormOpenSession(ProductSession** session);
ProductStatus gormCloseSession(ProductSession* session);
ProductStatus gormGetCollectionPayloads(ProductSession* session, uint32_t kind,
                                        const char* collection, ProductList* names);
ProductStatus gormGetPayloadDataKeys(ProductSession* session, const char* name, uint32_t number,
                                     ProductList* keys);
ProductStatus gormGetPayloadData(ProductSession* session, const char* name, uint32_t number,
                                 const char* key, const char** value);

// Seconds since 1970, never 0, and later than before after every edit. Callable from any thread.
ProductStatus hblGetLastModTime(uint32_t* time);
ProductStatus gormGetLastModTime(uint32_t* time);

}  // extern "C"
