// The page around the program: the canvas and its events, the bar (files in and out, the
// options), and the browser's storage that keeps the files the program writes.
'use strict';

(() => {
  const startDirectory = '/figures';
  const canvas = document.getElementById('screen');
  const room = document.getElementById('room');
  const message = document.getElementById('message');
  const downloads = document.getElementById('downloads');

  function say(text) {
    message.textContent = text;
  }

  // What the bar says stands until the next key or click for the program, as its prompt does.
  function heard(event) {
    say('');
    page.push(event);
  }

  // ---- Without network: served over http(s), the page keeps its files in a service
  // worker; opened from a folder, it has them anyway.
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register('service-worker.js').catch(() => {
      say('Die Seite kann sich nicht für die Arbeit ohne Netz speichern.');
    });
  }

  if (typeof WebAssembly !== 'object') {
    room.innerHTML = '';
    const sentence = document.createElement('p');
    sentence.id = 'nowasm';
    sentence.textContent = 'Dieser Browser kann kein WebAssembly ausführen: Vistrano braucht '
      + 'einen neueren Browser.';
    room.appendChild(sentence);
    return;
  }

  // ---- Options: /G and /P as switches and as URL parameters (?g, ?p); ?mouse=off and
  // ?wstype=NAME as the window's environment variables.
  const params = new URLSearchParams(location.search);
  const options = [['g', 'optionG', '/G'], ['p', 'optionP', '/P']];
  const args = [];
  for (const [name, id, word] of options) {
    const box = document.getElementById(id);
    box.checked = params.has(name);
    if (box.checked) args.push(word);
    box.addEventListener('change', () => {
      if (box.checked) params.set(name, ''); else params.delete(name);
      // The options count from the start: the program starts again with them.
      location.search = params.toString();
    });
  }

  // ---- Storage: the files the program wrote and the files the user opened.
  const storage = {
    db: null,
    open() {
      return new Promise((resolve) => {
        if (!window.indexedDB) { resolve(); return; }
        const request = indexedDB.open('vistrano', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('files');
        request.onsuccess = () => { this.db = request.result; resolve(); };
        request.onerror = () => { say('Der Speicher des Browsers ist nicht zugänglich.'); resolve(); };
      });
    },
    all() {
      return new Promise((resolve) => {
        if (!this.db) { resolve([]); return; }
        const files = [];
        const cursor = this.db.transaction('files').objectStore('files').openCursor();
        cursor.onsuccess = () => {
          const at = cursor.result;
          if (!at) { resolve(files); return; }
          files.push([at.key, at.value]);
          at.continue();
        };
        cursor.onerror = () => resolve(files);
      });
    },
    put(name, data) {
      if (!this.db) return;
      const request = this.db.transaction('files', 'readwrite').objectStore('files').put(data, name);
      request.onerror = () => say(name + ' konnte nicht im Browser gespeichert werden.');
    },
    remove(name) {
      if (this.db) this.db.transaction('files', 'readwrite').objectStore('files').delete(name);
    },
  };

  // ---- Downloads.
  function offerDownload(name, data, type) {
    try {
      const url = URL.createObjectURL(new Blob([data], { type }));
      const link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
    } catch (error) {
      say('Herunterladen von ' + name + ' misslungen: ' + error.message);
    }
  }

  function typeOf(name) {
    if (/\.png$/i.test(name)) return 'image/png';
    if (/\.svg$/i.test(name)) return 'image/svg+xml';
    if (name === 're.va') return 'application/postscript';
    if (/\.csv$/i.test(name)) return 'text/csv';
    return 'text/plain';
  }

  function listDownload(name) {
    if ([...downloads.options].some((option) => option.value === name)) return;
    const option = document.createElement('option');
    option.value = name;
    option.textContent = name;
    downloads.appendChild(option);
  }

  downloads.addEventListener('change', () => {
    const name = downloads.value;
    downloads.value = '';
    canvas.focus();
    if (!name) return;
    try {
      offerDownload(name, FS.readFile(startDirectory + '/' + name), typeOf(name));
    } catch (error) {
      say(name + ' ist nicht mehr da.');
    }
  });

  // ---- Files the program writes: kept in the browser; saved work, hardcopies, tables and
  // pages are also offered as downloads. The page watches the program's file calls for them.
  const written = new Map();  // path -> whether it was closed since
  let quiet = false;  // the page's own writes are not the program's
  let flushing = null;

  function inStartDirectory(path) {
    return path.startsWith(startDirectory + '/') && path.indexOf('/', startDirectory.length + 1) < 0;
  }

  function scheduleFlush() {
    if (flushing === null) flushing = setTimeout(flushWritten, 0);
  }

  // Runs when the program waits: its files are complete and renamed into place by then.
  function flushWritten() {
    flushing = null;
    for (const [path, closed] of written) {
      const name = path.slice(startDirectory.length + 1);
      let data;
      try { data = FS.readFile(path); } catch (error) { written.delete(path); continue; }
      storage.put(name, data);
      listDownload(name);
      if (closed) {
        written.delete(path);
        if (/\.(p|png|csv|svg)$/i.test(name)) offerDownload(name, data, typeOf(name));
      }
    }
  }

  function watchFileCalls() {
    const write = FS.write;
    FS.write = function (stream, ...rest) {
      const count = write.call(FS, stream, ...rest);
      if (!quiet && stream.path && inStartDirectory(stream.path)) {
        written.set(stream.path, written.get(stream.path) || false);
        stream.vistranoWritten = true;
        scheduleFlush();
      }
      return count;
    };
    const close = FS.close;
    FS.close = function (stream) {
      const path = stream.path;
      const result = close.call(FS, stream);
      if (stream.vistranoWritten && written.has(path)) {
        written.set(path, true);
        scheduleFlush();
      }
      return result;
    };
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const result = rename.call(FS, from, to);
      if (written.has(from)) {
        written.delete(from);
        if (inStartDirectory(to)) written.set(to, true);
        scheduleFlush();
      }
      return result;
    };
  }

  // ---- Files the user opens or drops on the page join drive C:. The bar names every
  // file that joined, and says of every other why it did not.
  const largestFile = 4 * 1024 * 1024;  // the largest file the program reads as a solid

  function refusal(file) {
    if (!/\.(fig|p)$/i.test(file.name) || file.name.includes('/')) {
      return file.name + ' ist keine .fig- oder .p-Datei.';
    }
    if (file.size > largestFile) return file.name + ' ist zu groß für einen Körper (mehr als 4 MB).';
    return '';
  }

  async function addUserFile(file) {
    const data = new Uint8Array(await file.arrayBuffer());
    quiet = true;
    try {
      FS.writeFile(startDirectory + '/' + file.name, data);
    } finally {
      quiet = false;
    }
    storage.put(file.name, data);
  }

  async function addUserFiles(files) {
    const added = [];
    const refused = [];
    for (const file of files) {
      const why = refusal(file);
      if (why) {
        refused.push(why);
        continue;
      }
      try {
        await addUserFile(file);
        added.push(file.name);
      } catch (error) {
        refused.push(file.name + ' konnte nicht gelesen werden (' + error.message + ').');
      }
    }
    const sentences = [];
    if (added.length === 1) sentences.push(added[0] + ' steht in der Liste von Laden.');
    if (added.length > 1) sentences.push(added.join(', ') + ' stehen in der Liste von Laden.');
    say(sentences.concat(refused).join(' '));
    canvas.focus();
  }

  const chooser = document.getElementById('chooser');
  // The canvas keeps the keys while the file dialog is open and after it was cancelled.
  document.getElementById('open').addEventListener('click', () => {
    chooser.click();
    canvas.focus();
  });
  chooser.addEventListener('change', () => {
    addUserFiles([...chooser.files]);
    chooser.value = '';
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    addUserFiles([...event.dataTransfer.files]);
  });

  // ---- Printing: the browser's print dialog on a page of its own. An SVG page is printed
  // at its own size on a sheet of that size without margins, so that the dialog's "Als PDF
  // speichern" makes its PDF; a hardcopy across the sheet.
  function svgPrintPage(svg) {
    const size = /<svg\b[^>]*\bwidth="([\d.]+mm)"[^>]*\bheight="([\d.]+mm)"/.exec(svg);
    if (!size) throw new Error('SVG ohne Größe');
    return '<!DOCTYPE html><html><head><meta charset="utf-8"><style>'
      + `@page { size: ${size[1]} ${size[2]}; margin: 0 } html, body { margin: 0 } svg { display: block }`
      + '</style></head><body>' + svg.replace(/^<\?xml[^>]*\?>\s*/, '') + '</body></html>';
  }

  function printFile(path) {
    const data = FS.readFile(path);
    let url = null;
    let html;
    if (/\.svg$/i.test(path)) {
      html = svgPrintPage(new TextDecoder().decode(data));
    } else {
      url = URL.createObjectURL(new Blob([data], { type: 'image/png' }));
      html = '<img src="' + url + '" style="width:100%">';
    }
    page.printed = html;
    const frame = document.createElement('iframe');
    frame.style.display = 'none';
    frame.srcdoc = html;
    frame.onload = () => {
      frame.contentWindow.print();
      setTimeout(() => { frame.remove(); if (url) URL.revokeObjectURL(url); }, 1000);
    };
    document.body.appendChild(frame);
  }

  // ---- The program's side: the event queue and its waits. The kinds of events as the
  // program's BrowserEvent numbers them.
  const eventKind = {
    key: 1, typed: 2, mouseMove: 3, buttonDown: 4, buttonUp: 5, resize: 6, wheel: 7,
  };
  const page = {
    events: [],
    wake: null,
    waiting: null,  // while the program waits: { timed }; read by the browser tests
    ended: null,  // 'end' once the program has ended, 'abort' when it broke off

    push(event) {
      const last = this.events[this.events.length - 1];
      if (event.kind === eventKind.mouseMove && last && last.kind === eventKind.mouseMove) {
        this.events[this.events.length - 1] = event;  // one move stands for many
      } else {
        this.events.push(event);
      }
      if (this.wake) this.wake();
    },

    end() {
      this.ended = 'end';
      flushWritten();
      ended('Vistrano ist beendet.');
    },

    takeEvent() {
      return this.events.shift();
    },

    nextEvent(timeoutMs) {
      if (this.events.length > 0 && timeoutMs !== 0) return Promise.resolve();
      return new Promise((resolve) => {
        let timer = null;
        const done = () => {
          if (timer !== null) clearTimeout(timer);
          this.wake = null;
          this.waiting = null;
          resolve();
        };
        this.wake = done;
        this.waiting = { timed: timeoutMs >= 0 };
        if (timeoutMs >= 0) timer = setTimeout(done, timeoutMs);
      });
    },

    show(pixels, width, height, frameWidth, frameHeight) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      const image = new ImageData(new Uint8ClampedArray(pixels), width, height);
      canvas.getContext('2d').putImageData(image, 0, 0);
      const ratio = window.devicePixelRatio || 1;
      canvas.style.width = (frameWidth / ratio) + 'px';
      canvas.style.height = (frameHeight / ratio) + 'px';
    },

    async writePng(pixels, width, height, path) {
      try {
        const drawing = document.createElement('canvas');
        drawing.width = width;
        drawing.height = height;
        drawing.getContext('2d').putImageData(
          new ImageData(new Uint8ClampedArray(pixels.buffer), width, height), 0, 0);
        const blob = await new Promise((resolve) => drawing.toBlob(resolve, 'image/png'));
        if (!blob) return 0;
        FS.writeFile(path, new Uint8Array(await blob.arrayBuffer()));
        return 1;
      } catch (error) {
        return 0;
      }
    },

    printed: null,  // the last page handed to the print dialog; read by the browser tests

    print(path) {
      try {
        printFile(path);
        return 1;
      } catch (error) {
        return 0;
      }
    },
  };

  // ---- Keys: the PC codes the window gives. The browser keeps its own shortcuts (with
  // Ctrl, Alt or Meta) but Alt-P, which the program uses.
  const extendedKeys = {
    F1: 0x3B, F2: 0x3C, F3: 0x3D, F4: 0x3E, F5: 0x3F, F6: 0x40, F7: 0x41, F8: 0x42, F9: 0x43,
    F10: 0x44, Home: 0x47, ArrowUp: 0x48, PageUp: 0x49, ArrowLeft: 0x4B, ArrowRight: 0x4D,
    End: 0x4F, ArrowDown: 0x50, PageDown: 0x51,
  };
  const controlKeys = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9 };
  const altP = 0x19;

  // An auto-repeat of a key held down says so: the program keeps at most one of them waiting.
  // The list of downloads is for the mouse: keys on it after it closed without a choice are
  // the program's, and choose no file.
  function keyDown(event) {
    if (event.target instanceof HTMLInputElement || event.target instanceof HTMLButtonElement) {
      return;
    }
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    const repeat = event.repeat ? 1 : 0;
    if (event.altKey && !event.ctrlKey && !event.metaKey && !altGraph && event.code === 'KeyP') {
      heard({ kind: eventKind.key, a: 0, b: altP, c: repeat });
      event.preventDefault();
      return;
    }
    if ((event.ctrlKey || event.altKey || event.metaKey) && !altGraph) return;
    if (event.key in extendedKeys) {
      heard({ kind: eventKind.key, a: 0, b: extendedKeys[event.key], c: repeat });
      // The function keys keep their meaning in the browser as well.
      if (!/^F\d+$/.test(event.key)) event.preventDefault();
    } else if (event.key in controlKeys) {
      heard({ kind: eventKind.key, a: controlKeys[event.key], b: 0, c: repeat });
      event.preventDefault();
    } else if ([...event.key].length === 1) {
      heard({ kind: eventKind.typed, text: event.key, c: repeat });
      event.preventDefault();
    }
  }
  window.addEventListener('keydown', keyDown);

  // ---- Mouse: canvas pixels, the left and the right button (a touch is the left one); no
  // context menu.
  function pixelOf(event) {
    const rect = canvas.getBoundingClientRect();
    return {
      a: Math.floor((event.clientX - rect.left) * canvas.width / rect.width),
      b: Math.floor((event.clientY - rect.top) * canvas.height / rect.height),
    };
  }
  const buttonBits = { 0: 1, 2: 2 };
  canvas.addEventListener('pointermove',
    (event) => page.push({ kind: eventKind.mouseMove, ...pixelOf(event) }));
  canvas.addEventListener('pointerdown', (event) => {
    const bit = buttonBits[event.button];
    if (!bit) return;
    canvas.setPointerCapture(event.pointerId);
    canvas.focus();
    heard({ kind: eventKind.buttonDown, c: bit, ...pixelOf(event) });
    event.preventDefault();
  });
  canvas.addEventListener('pointerup', (event) => {
    const bit = buttonBits[event.button];
    if (bit) page.push({ kind: eventKind.buttonUp, c: bit, ...pixelOf(event) });
  });
  // A pointer the browser cancels (a touch it took for a gesture) never comes up: its
  // buttons are let go of here.
  canvas.addEventListener('pointercancel', (event) => page.push(
    { kind: eventKind.buttonUp, c: buttonBits[0] | buttonBits[2], ...pixelOf(event) }));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // ---- The wheel in notches, positive away from the user: a notch is 100 pixels, three
  // lines or a page of scrolling; what is left of a turn carries on to the next.
  const notchSize = [100, 3, 1];
  let wheelTurned = 0;
  canvas.addEventListener('wheel', (event) => {
    event.preventDefault();
    wheelTurned -= event.deltaY / notchSize[event.deltaMode];
    const notches = Math.trunc(wheelTurned);
    if (notches === 0) return;
    wheelTurned -= notches;
    page.push({ kind: eventKind.wheel, a: notches });
  }, { passive: false });

  // ---- The room for the canvas, in device pixels. It changes with the window and with
  // the bar, which grows a line when its message does not fit beside the buttons.
  function pushRoom() {
    const ratio = window.devicePixelRatio || 1;
    page.push({
      kind: eventKind.resize,
      a: Math.floor(room.clientWidth * ratio),
      b: Math.floor(room.clientHeight * ratio),
    });
  }
  new ResizeObserver(pushRoom).observe(room);

  // ---- Leaving the page (closing the tab, reloading, an option switched) with changed work:
  // the page cannot ask "Änderungen speichern?" then, so the browser asks whether to leave.
  window.addEventListener('beforeunload', (event) => {
    if (typeof Module === 'undefined' || !Module._vistranoWorkUnsaved) return;
    if (!Module._vistranoWorkUnsaved()) return;
    event.preventDefault();
    event.returnValue = '';
  });

  // ---- The end of a run: what was saved stays in the browser; a new run starts on request.
  function ended(text) {
    room.innerHTML = '';
    const sentence = document.createElement('p');
    sentence.textContent = text + ' ';
    const again = document.createElement('button');
    again.textContent = 'Neu starten';
    again.addEventListener('click', () => location.reload());
    sentence.appendChild(again);
    room.appendChild(sentence);
  }

  // ---- Start: the stored files first, then the program.
  window.Module = {
    arguments: args,
    vistrano: page,
    canvas,
    preRun: [() => {
      FS.mkdirTree(startDirectory);
      FS.chdir(startDirectory);
      if (params.get('mouse') === 'off') ENV.VISTRANO_MOUSE = 'off';
      if (params.get('wstype')) ENV.WSTYPE = params.get('wstype');
    }],
    onRuntimeInitialized() {
      quiet = true;
      for (const [name, data] of page.stored) {
        FS.writeFile(startDirectory + '/' + name, data);
        listDownload(name);
      }
      quiet = false;
      watchFileCalls();
      canvas.focus();
    },
    print: (text) => console.log(text),
    printErr: (text) => {
      console.error(text);
      say(text);
    },
    onAbort(what) {
      page.ended = 'abort';
      ended('Vistrano ist stehen geblieben (' + what + ').');
    },
  };
  window.vistrano = page;

  storage.open().then(() => storage.all()).then((stored) => {
    page.stored = stored;
    const script = document.createElement('script');
    script.src = 'vistrano.js';
    script.onerror = () => say('vistrano.js konnte nicht geladen werden.');
    document.body.appendChild(script);
  });
})();
