-- Stand-alone helpers: document digits, travel time in hours.minutes, order status names.

DO $$
DECLARE
  c record;
BEGIN
  FOR c IN SELECT * FROM (VALUES
      ('723.662.998-77',      '72366299877'),
      ('27.951.144/0001-80',  '27951144000180'),
      (' 78.600-000 ',        '78600000'),
      ('CPF: 012 345 678-90', '01234567890'),
      ('sem números',         NULL),
      ('',                    NULL),
      (NULL,                  NULL)) AS t(entrada, esperado)
  LOOP
    ASSERT zelta.so_numero(c.entrada) IS NOT DISTINCT FROM c.esperado,
      format('so_numero(%L) = %L, esperado %L', c.entrada, zelta.so_numero(c.entrada), c.esperado);
  END LOOP;
END $$;

-- HORAS(DIFERENCA_DATA_HORA(chegada, embarque)): whole hours, minutes as two decimals.
DO $$
DECLARE
  c record;
  v numeric;
BEGIN
  FOR c IN SELECT * FROM (VALUES
      ('2025-03-10 12:30:00'::timestamp, '2025-03-10 10:00:00'::timestamp, 2.30),
      ('2025-03-10 10:05:00', '2025-03-10 10:00:00', 0.05),
      ('2025-03-10 10:59:59', '2025-03-10 10:00:00', 0.59),   -- seconds are dropped, never rounded up
      ('2025-03-11 02:05:00', '2025-03-10 00:00:00', 26.05),  -- days count as 24 hours
      ('2025-03-10 10:00:00', '2025-03-10 12:30:00', -2.30),  -- arrival before departure
      ('2025-03-10 10:00:00', '2025-03-10 10:00:00', 0.00),
      ('2025-03-01 00:10:00', '2025-02-28 23:50:00', 0.20),   -- across a month end
      (NULL, '2025-03-10 10:00:00', NULL)) AS t(chegada, embarque, esperado)
  LOOP
    v := zelta.horas(zelta.diferenca_data_hora(c.chegada, c.embarque));
    ASSERT v IS NOT DISTINCT FROM c.esperado,
      format('horas(%s - %s) = %s, esperado %s', c.chegada, c.embarque, v, c.esperado);
  END LOOP;
  ASSERT zelta.diferenca_data_hora('2025-03-10 12:30'::timestamp, '2025-03-10 10:00'::timestamp) = interval '2 hours 30 minutes',
    'diferenca_data_hora é chegada menos embarque';
  -- Dates typed on a screen arrive through to_timestamp (with time zone).
  ASSERT zelta.horas(zelta.diferenca_data_hora(to_timestamp('10/03/2025 12:30:00', 'DD/MM/YYYY HH24:MI:SS'),
                                               to_timestamp('09/03/2025 22:45:00', 'DD/MM/YYYY HH24:MI:SS'))) = 13.45,
    'diferença entre datas digitadas';
END $$;

-- The screens show the travel time with to_char(..., 'FM999900D00') and turn the decimal comma into
-- ":" once the session's national settings are in place.
DO $$
BEGIN
  PERFORM zelta.set_nls_parameters();
  IF current_setting('lc_numeric') ILIKE 'pt_BR%' THEN
    ASSERT replace(to_char(zelta.horas(zelta.diferenca_data_hora('2025-03-10 12:30', '2025-03-10 10:00')), 'FM999900D00'), ',', ':') = '02:30',
      'tempo de viagem 2h30 deve aparecer como 02:30';
  END IF;
END $$;

DO $$
DECLARE
  c record;
BEGIN
  FOR c IN SELECT * FROM (VALUES
      ('AB', 'Aberta'), ('AP', 'Aprovada'), ('RP', 'Reprovada'), ('FE', 'Fechada'),
      ('RE', 'Recebida'), ('AC', 'Acertada'), ('CA', 'Cancelada'),
      ('re', 'Recebida'), ('XX', 'XX'), (NULL, NULL)) AS t(codigo, esperado)
  LOOP
    ASSERT zelta_pec.pkg_ordem_compra_gado__descricao_situacao(c.codigo) IS NOT DISTINCT FROM c.esperado,
      format('descricao_situacao(%L) = %L, esperado %L', c.codigo,
             zelta_pec.pkg_ordem_compra_gado__descricao_situacao(c.codigo), c.esperado);
  END LOOP;
  -- Every status the order table accepts has a name of its own.
  ASSERT NOT EXISTS (
    SELECT 1
      FROM pg_constraint k,
           regexp_matches(pg_get_constraintdef(k.oid), '''([A-Z]{2})''', 'g') AS s(codigo)
     WHERE k.conrelid = 'zelta_pec.ordem_compra_gado'::regclass AND k.contype = 'c'
       AND pg_get_constraintdef(k.oid) LIKE '%situacao%'
       AND zelta_pec.pkg_ordem_compra_gado__descricao_situacao(s.codigo[1]) = s.codigo[1]),
    'situação aceita pela ordem de compra sem descrição';
END $$;
