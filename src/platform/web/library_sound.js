// The page's sound on the browser's Web Audio (sound.cpp decides what plays, when and how
// loud; this plays it). Its state is Module.sound (page/hooks.js), made at open and
// dropped at close: the effects as samples until the context exists, then as buffers; the
// playing voices of each effect; the song; the two volumes.
mergeInto(LibraryManager.library, {
  // The gestures after which a page may sound: a key, a click or a lifted finger (a
  // finger landing is no gesture to the browser).
  $soundGestures: ['keydown', 'mousedown', 'pointerup', 'touchend'],

  // The context, made at the player's first gesture: making it costs the browser a
  // moment, which would otherwise hold up the title. What waited for it moves in.
  $makeSoundContext__deps: ['$soundGestures', '$decodeSong'],
  $makeSoundContext: function (sound) {
    const Context = window.AudioContext || window.webkitAudioContext;
    let context;
    try {
      // The desktop mixer's buffer, 1024 frames at 44.1 kHz: as close behind a key, and
      // the browser's audio thread wakes a few times less often than at its quickest.
      context = new Context({ latencyHint: 1024 / 44100 });
    } catch (e) {
      console.warn('orvandel: no sound', e);
      soundGestures.forEach(function (type) { window.removeEventListener(type, sound.wake, true); });
      return false;
    }
    sound.context = context;
    Module['audioContext'] = context;
    sound.effects = context.createGain();
    sound.music = context.createGain();
    sound.effects.gain.value = sound.levels[0];
    sound.music.gain.value = sound.levels[1];
    sound.effects.connect(context.destination);
    sound.music.connect(context.destination);
    sound.buffers = sound.samples.map(function (effect) {
      const buffer = context.createBuffer(effect.channels.length, effect.channels[0].length, effect.rate);
      effect.channels.forEach(function (samples, c) { buffer.getChannelData(c).set(samples); });
      return buffer;
    });
    sound.samples = [];
    if (sound.song && (sound.song.bytes || sound.song.samples))
      decodeSong(sound, sound.song);
    return true;
  },

  // The song into a buffer, and started unless held. A song stopped or replaced while the
  // browser decodes it is dropped when that ends.
  $decodeSong__deps: ['$startSong'],
  $decodeSong: function (sound, song) {
    if (song.samples) {
      const buffer = sound.context.createBuffer(song.samples.length, song.samples[0].length, song.rate);
      song.samples.forEach(function (samples, c) { buffer.getChannelData(c).set(samples); });
      song.samples = null;
      song.buffer = buffer;
      if (!song.held)
        startSong(sound, song);
      return;
    }
    const bytes = song.bytes;
    song.bytes = null;
    sound.context.decodeAudioData(bytes).then(function (buffer) {
      if (sound.song !== song)
        return;
      song.buffer = buffer;
      if (!song.held)
        startSong(sound, song);
    }, function (error) {
      console.warn('orvandel: the music could not be decoded', error);
    });
  },

  // Looped, from where it was held.
  $startSong: function (sound, song) {
    const source = sound.context.createBufferSource();
    source.buffer = song.buffer;
    source.loop = true;
    source.connect(sound.music);
    source.start(0, song.offset);
    song.source = source;
    song.startedAt = sound.context.currentTime;
  },

  // A song for sound.song, decoded now when the context is there, else at its making.
  $takeSong__deps: ['$decodeSong'],
  $takeSong: function (song) {
    const sound = Module['sound'];
    sound.song = song;
    if (sound.context)
      decodeSong(sound, song);
  },

  // 1 when the browser has Web Audio. Until the first gesture the effects wait as samples
  // and the music as its file's bytes.
  page_open_audio__deps: ['$soundGestures', '$makeSoundContext'],
  page_open_audio: function () {
    if (!(window.AudioContext || window.webkitAudioContext))
      return 0;
    const sound = { context: null, samples: [], buffers: [], playing: [], song: null, levels: [1, 1] };
    Module['sound'] = sound;
    sound.wake = function () {
      if (!sound.context && !makeSoundContext(sound))
        return;
      if (sound.context.state === 'suspended')
        sound.context.resume();
      if (sound.context.state !== 'suspended')
        soundGestures.forEach(function (type) { window.removeEventListener(type, sound.wake, true); });
    };
    soundGestures.forEach(function (type) { window.addEventListener(type, sound.wake, true); });
    return 1;
  },

  page_close_audio__deps: ['$soundGestures'],
  page_close_audio: function () {
    const sound = Module['sound'];
    if (!sound)
      return;
    soundGestures.forEach(function (type) { window.removeEventListener(type, sound.wake, true); });
    if (sound.context)
      sound.context.close().catch(function () {});
    delete Module['sound'];
    delete Module['audioContext'];
  },

  // Mono or interleaved samples, -1 to 1; the effect's number.
  page_add_sound: function (samples, frames, channels, rate) {
    const sound = Module['sound'];
    const first = samples >> 2;
    const effect = { rate: rate, channels: [] };
    for (let c = 0; c < channels; c++) {
      const out = new Float32Array(frames);
      for (let i = 0; i < frames; i++)
        out[i] = HEAPF32[first + i * channels + c];
      effect.channels.push(out);
    }
    sound.playing.push([]);
    if (sound.context) {
      const buffer = sound.context.createBuffer(channels, frames, rate);
      effect.channels.forEach(function (samples, c) { buffer.getChannelData(c).set(samples); });
      sound.buffers.push(buffer);
    } else {
      sound.samples.push(effect);
    }
    return sound.playing.length - 1;
  },

  // The voice cut off and started again. Before the first gesture nothing could be heard,
  // so nothing is played.
  page_play_voice: function (number, voice) {
    const sound = Module['sound'];
    if (!sound.context)
      return;
    const voices = sound.playing[number];
    if (voices[voice])
      voices[voice].stop();
    const source = sound.context.createBufferSource();
    source.buffer = sound.buffers[number];
    source.connect(sound.effects);
    source.onended = function () {
      if (voices[voice] === source)
        voices[voice] = null;
      source.disconnect();
    };
    voices[voice] = source;
    source.start();
  },

  // The browser decodes the song and it starts then, unless held.
  page_play_music__deps: ['$takeSong'],
  page_play_music: function (bytes, size, held) {
    takeSong({ bytes: HEAPU8.slice(bytes, bytes + size).buffer, buffer: null, source: null, offset: 0,
               startedAt: 0, held: !!held });
  },

  // A song whose file is on its way (library_later_files.js): the song from now on, held
  // and let go as the game says meanwhile, decoded once its bytes are there unless it was
  // stopped or replaced by then.
  page_play_music_later__deps: ['$decodeSong', '$laterFile'],
  page_play_music_later: function (path, held) {
    const sound = Module['sound'];
    const song = { bytes: null, buffer: null, source: null, offset: 0, startedAt: 0, held: !!held };
    sound.song = song;
    laterFile(UTF8ToString(path)).then(function (bytes) {
      if (sound.song !== song || !bytes)
        return;
      song.bytes = bytes.buffer;
      if (sound.context)
        decodeSong(sound, song);
    });
  },

  // A song this page decoded itself, as 16-bit samples, interleaved.
  page_play_samples__deps: ['$takeSong'],
  page_play_samples: function (samples, frames, channels, rate, held) {
    const song = { samples: [], rate: rate, buffer: null, source: null, offset: 0, startedAt: 0, held: !!held };
    const first = samples >> 1;
    for (let c = 0; c < channels; c++) {
      const out = new Float32Array(frames);
      for (let i = 0; i < frames; i++)
        out[i] = HEAP16[first + i * channels + c] / 32768;
      song.samples.push(out);
    }
    takeSong(song);
  },

  // Whether the browser decodes Ogg Vorbis itself (not every Safari does).
  page_decodes_vorbis: function () {
    try {
      return document.createElement('audio').canPlayType('audio/ogg; codecs="vorbis"').length > 0 ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  page_stop_music: function () {
    const sound = Module['sound'];
    if (sound.song && sound.song.source) {
      sound.song.source.stop();
      sound.song.source.disconnect();
    }
    sound.song = null;
  },

  // Held where it is: the place in the loop is kept, and the song starts there again.
  page_hold_music__deps: ['$startSong'],
  page_hold_music: function (held) {
    const sound = Module['sound'];
    const song = sound.song;
    if (!song || song.held === !!held)
      return;
    song.held = !!held;
    if (!song.buffer)
      return;
    if (held) {
      const played = song.offset + sound.context.currentTime - song.startedAt;
      song.offset = played % song.buffer.duration;
      song.source.stop();
      song.source.disconnect();
      song.source = null;
    } else {
      startSong(sound, song);
    }
  },

  // The effects' (0) or the music's (1) volume, 0 to 1.
  page_set_volume: function (music, level) {
    const sound = Module['sound'];
    sound.levels[music ? 1 : 0] = level;
    if (sound.context)
      (music ? sound.music : sound.effects).gain.value = level;
  }
});
