// The browser's half of Services.cpp: fetch, the picture decoder and Web Audio.
mergeInto(LibraryManager.library, {
    // Hands C++ the outcome of `work`, which gives {bytes, number} or throws.
    $answerCall: function (call, work) {
        const answer = (bytes, number, failed) => {
            // The buffer first: making it can grow the memory, which replaces HEAPU8.
            const buffer = _dexhall_answer_buffer(call, bytes.length);
            HEAPU8.set(bytes, buffer);
            _dexhall_answer(call, number, failed);
        };
        work().then(
            (result) => answer(result.bytes, result.number, false),
            (error) => answer(new TextEncoder().encode(String(error)), 0, true));
    },

    js_fetch__deps: ['$answerCall'],
    js_fetch: function (call, url, contentType, body, bodySize, timeoutMilliseconds, maxReplyBytes) {
        const aborter = new AbortController();
        const options = {signal: aborter.signal, cache: 'no-store'};
        const type = UTF8ToString(contentType);
        if (type) {
            options.method = 'POST';
            options.headers = {'Content-Type': type};
            options.body = HEAPU8.slice(body, body + bodySize);
        }
        const timer = timeoutMilliseconds > 0 &&
            setTimeout(() => aborter.abort(new Error('the request timed out')), timeoutMilliseconds);

        answerCall(call, async () => {
            try {
                const response = await fetch(UTF8ToString(url), options);
                const reader = response.body && response.body.getReader();
                const pieces = [];
                for (let size = 0; reader;) {
                    const piece = await reader.read();
                    if (piece.done) break;
                    size += piece.value.length;
                    if (size > maxReplyBytes) {
                        aborter.abort();
                        throw new Error('the reply is too large');
                    }
                    pieces.push(piece.value);
                }
                return {bytes: new Uint8Array(await new Blob(pieces).arrayBuffer()), number: response.status};
            } finally {
                clearTimeout(timer);
            }
        });
    },

    js_decode_picture__deps: ['$answerCall'],
    js_decode_picture: function (call, bytes, size) {
        const file = new Blob([HEAPU8.slice(bytes, bytes + size)]);
        answerCall(call, async () => {
            const picture = await createImageBitmap(file);
            const canvas = document.createElement('canvas');
            canvas.width = picture.width;
            canvas.height = picture.height;
            const context = canvas.getContext('2d');
            context.drawImage(picture, 0, 0);
            picture.close();
            return {bytes: context.getImageData(0, 0, canvas.width, canvas.height).data, number: canvas.width};
        });
    },

    $speaker: {
        context: null,
        output: null,
        outputVolume: 1,
        lastPlayback: 0,
        sounds: {},

        // False in a browser without sound.
        open: function () {
            if (speaker.context) return true;
            if (!window.AudioContext) return false;
            speaker.context = new AudioContext();
            speaker.output = speaker.context.createGain();
            speaker.output.gain.value = speaker.outputVolume;
            speaker.output.connect(speaker.context.destination);
            // A page may sound only after the player has touched it.
            window.addEventListener('pointerup', () => speaker.context.resume(), true);
            return true;
        },
    },

    js_play_sound__deps: ['$speaker'],
    js_play_sound: function (samples, frameCount, channels, sampleRate, volume, isLoop) {
        const playback = ++speaker.lastPlayback;
        if (!speaker.open()) return playback;

        const buffer = speaker.context.createBuffer(channels, frameCount, sampleRate);
        for (let channel = 0; channel < channels; ++channel) {
            const data = buffer.getChannelData(channel);
            for (let i = 0; i < frameCount; ++i) data[i] = HEAPF32[(samples >> 2) + i * channels + channel];
        }
        const source = new AudioBufferSourceNode(speaker.context, {buffer: buffer, loop: Boolean(isLoop)});
        const gain = new GainNode(speaker.context, {gain: volume});
        source.connect(gain).connect(speaker.output);
        source.onended = () => {
            gain.disconnect();
            delete speaker.sounds[playback];
        };
        source.start();
        speaker.sounds[playback] = {source: source, gain: gain};
        return playback;
    },

    js_is_sound_playing__deps: ['$speaker'],
    js_is_sound_playing: function (playback) {
        return playback in speaker.sounds;
    },

    js_set_sound_volume__deps: ['$speaker'],
    js_set_sound_volume: function (playback, volume) {
        if (playback in speaker.sounds) speaker.sounds[playback].gain.gain.value = volume;
    },

    js_stop_sound__deps: ['$speaker'],
    js_stop_sound: function (playback) {
        if (playback in speaker.sounds) speaker.sounds[playback].source.stop();
        delete speaker.sounds[playback];
    },

    js_set_output_volume__deps: ['$speaker'],
    js_set_output_volume: function (volume) {
        speaker.outputVolume = volume;
        if (speaker.output) speaker.output.gain.value = volume;
    },
});
