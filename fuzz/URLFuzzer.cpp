// URLs of any bytes, in each encoding that a URL is made from, taken apart into every part.

#include "FuzzInput.h"
#include "platform/corefoundation/CFURL.h"

namespace {

void takeApart(CFURLRef url) {
  // Bytes that form no URL give a null CFURLRef, an ordinary outcome here.
  if (!url) return;
  for (CFStringRef part :
       {CFURLCopyScheme(url), CFURLCopyNetLocation(url), CFURLCopyUserName(url),
        CFURLCopyHostName(url), CFURLCopyPath(url), CFURLCopyParameterString(url, nullptr),
        CFURLCopyQueryString(url, nullptr), CFURLCopyFragment(url, nullptr),
        CFURLCopyFileSystemPath(url, kCFURLPOSIXPathStyle)}) {
    // A part that the URL lacks is null. The Copy functions return owned strings, so each goes
    // into a CFRef.
    if (part) CFRef(part).get()->utf8();
  }
  CFURLGetPortNumber(url);
  CFURLCanBeDecomposed(url);
  CFURLGetString(url);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The same bytes are decoded three ways, since bytes refused in one encoding may form a URL in
  // another.
  for (CFStringEncoding encoding :
       {kCFStringEncodingUTF8, kCFStringEncodingASCII, kCFStringEncodingUnicode}) {
    const CFRef url(CFURLCreateWithBytes(kCFAllocatorDefault, data, static_cast<CFIndex>(size),
                                         encoding, nullptr));
    takeApart(url.get());
  }
  const CFRef path = makeCFString(Fuzz::textOf(data, size));
  // Here the input is a POSIX path instead of URL text, so characters special to URLs get escaped.
  const CFRef file(
      CFURLCreateWithFileSystemPath(kCFAllocatorDefault, path.get(), kCFURLPOSIXPathStyle, false));
  takeApart(file.get());
  return 0;
}
