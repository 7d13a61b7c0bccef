// The frame loop: keeps the canvas at the display's own resolution and the game at its frame rate.

// The browser's frames come a little early or late.
const slackMs = 2;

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
        game._HostFrame((now - (last ?? now)) / 1000);
        last = now;
        due = Math.max(due + 1000 / game._HostFrameRate(), now);
    }

    return new Promise((_, reject) => {
        requestAnimationFrame(function tick(now) {
            try {
                if (now >= due - slackMs && !graphics.isContextLost()) frame(now);
                requestAnimationFrame(tick);
            } catch (error) {
                reject(error);
            }
        });
    });
}
