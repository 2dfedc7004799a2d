set(DRAVLIN_VERSION "1.0.0" CACHE STRING "The app's version. A new one replaces the database on the device.")
set(DRAVLIN_PORTAL_URL "http://127.0.0.1:8765/" CACHE STRING "The portal server's root address")
set(DRAVLIN_MANUAL_URL "https://docs.example.com/dravlin/merchandiser-manual" CACHE STRING
    "The published merchandiser manual")
set(DRAVLIN_MAP_URL "https://www.openstreetmap.org/?mlat={lat}&mlon={lng}" CACHE STRING
    "A map of a store; {lat} and {lng} stand for its position")
set(DRAVLIN_DOCUMENT_HOST "docs.example.com" CACHE STRING "Links to this host open in the browser")
set(DRAVLIN_EXTERNAL_LINK "external_link=y" CACHE STRING "Links that hold this text open in the browser")
