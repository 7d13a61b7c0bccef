// Turns the mouse, or the first finger, into the game's one pointer.

// In the order of PointerEvent::Kind.
const [down, move, up, cancel, leave] = [0, 1, 2, 3, 4];

// Calls `send(kind, x, y)` with pixels of the canvas.
export function watchPointer(canvas, send) {
    let pressedId = null;
    let place = [0, 0];

    function report(kind, event) {
        const box = canvas.getBoundingClientRect();
        place = [
            ((event.clientX - box.left) * canvas.width) / box.width,
            ((event.clientY - box.top) * canvas.height) / box.height,
        ];
        send(kind, ...place);
    }

    function cancelPress() {
        if (pressedId === null) return;
        pressedId = null;
        send(cancel, ...place);
        send(leave, ...place);
    }

    const isHovering = (event) => pressedId === null && event.pointerType !== 'touch';

    canvas.addEventListener('pointerdown', (event) => {
        if (pressedId !== null || event.button !== 0) return;
        pressedId = event.pointerId;
        // The release arrives even from outside the window.
        canvas.setPointerCapture(pressedId);
        report(down, event);
    });
    canvas.addEventListener('pointermove', (event) => {
        if (event.pointerId !== pressedId && !isHovering(event)) return;
        // A fast swipe has corners between two frames.
        const steps = event.getCoalescedEvents?.() ?? [];
        for (const step of steps.length > 0 ? steps : [event]) report(move, step);
    });
    canvas.addEventListener('pointerup', (event) => {
        if (event.pointerId !== pressedId) return;
        pressedId = null;
        report(up, event);
    });
    // This also follows the lifting of a finger.
    canvas.addEventListener('pointerleave', () => pressedId === null && send(leave, ...place));
    canvas.addEventListener('pointercancel', (event) => event.pointerId === pressedId && cancelPress());
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    window.addEventListener('blur', cancelPress);
    document.addEventListener('visibilitychange', cancelPress);
}
