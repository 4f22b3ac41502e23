-- The plausible weight of one head at the receiving scale, per company. A group of the item
-- weighing whose net weight per head falls outside the range is stored only after the clerk
-- confirms it: a head count typed wrong, a tare forgotten, a group weighed with another on the
-- scale. Nothing outside the range is refused, only questioned.
ALTER TABLE zelta_pec.parametros
  ADD COLUMN peso_minimo_cabeca numeric NOT NULL DEFAULT 150 CHECK (peso_minimo_cabeca > 0),
  ADD COLUMN peso_maximo_cabeca numeric NOT NULL DEFAULT 1200,
  ADD CONSTRAINT parametros_faixa_peso_cabeca CHECK (peso_maximo_cabeca > peso_minimo_cabeca);

COMMENT ON COLUMN zelta_pec.parametros.peso_minimo_cabeca IS 'lightest plausible net weight of one head weighed on receipt, kg';
COMMENT ON COLUMN zelta_pec.parametros.peso_maximo_cabeca IS 'heaviest plausible net weight of one head weighed on receipt, kg';
