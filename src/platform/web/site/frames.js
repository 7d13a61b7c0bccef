// The frame loop: keeps the canvas at the display's own resolution and the game at its frame rate.

// The browser's frames come a little early or late.
const slackMs = 2;
// Merely asking for animation frames keeps the browser busy. So once the picture and the pointer have been
// still for this long the game dozes: a slow timer runs it, in steps that game time still takes whole.
const stillMs = 1500;
const dozingStepMs = 80;
const wakingEvents = ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'resize'];

// Gives the canvas a pixel for each of the display's. True when that changed its size.
function fitCanvas(canvas) {
    const box = canvas.getBoundingClientRect();
    const [width, height] = [box.width, box.height].map((side) => Math.round(side * devicePixelRatio) || 1);
    if (canvas.width === width && canvas.height === height) return false;
    Object.assign(canvas, { width, height });
    return true;
}

// Runs the game until it throws. It stands still while its WebGL context is lost.
export function runFrames(game, canvas, onGraphicsLost, onGraphicsBack) {
    const graphics = canvas.getContext('webgl');
    let needsPicture = true;
    let needsReset = false;
    let last = null;
    let due = 0;
    let lastStir = 0;
    let dozeTimer = null;

    canvas.addEventListener('webglcontextlost', (event) => {
        event.preventDefault(); // or it would never be restored
        needsReset = true;
        onGraphicsLost();
    });

    function frame(now) {
        if (needsReset) {
            game._HostGraphicsRestored();
            onGraphicsBack();
        }
        if (fitCanvas(canvas) || needsPicture || needsReset) game._HostResize(canvas.width, canvas.height);
        needsPicture = needsReset = false;
        if (game._HostFrame((now - (last ?? now)) / 1000)) lastStir = now;
        last = now;
        due = Math.max(due + 1000 / game._HostFrameRate(), now);
    }

    return new Promise((_, reject) => {
        function tick(now) {
            dozeTimer = null;
            try {
                if (now >= due - slackMs && !graphics.isContextLost()) frame(now);
            } catch (error) {
                return reject(error);
            }
            // A hidden tab gets no animation frames, and so stands still.
            if (now - lastStir < stillMs || document.hidden) requestAnimationFrame(tick);
            else dozeTimer = setTimeout(() => tick(performance.now()), dozingStepMs);
        }

        function wake() {
            lastStir = performance.now();
            if (dozeTimer === null) return;
            clearTimeout(dozeTimer);
            dozeTimer = null;
            requestAnimationFrame(tick);
        }

        for (const type of wakingEvents) window.addEventListener(type, wake);
        requestAnimationFrame(tick);
    });
}
