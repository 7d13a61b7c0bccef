// For whoever hosts this site: where the game finds its servers and store pages.
// Every address that is not set here lies on `server`.
export default {
    server: location.origin,
    // 'log-server': 'https://logs.example.com',
    // 'promotion-server': 'https://promotion.example.com',
    // 'android-store': 'https://example.com/android',
    // 'ios-store': 'https://example.com/ios',
    // 'sponsor': 'https://example.com/sponsor',
};
